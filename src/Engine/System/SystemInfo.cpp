/*
 * Gathers facts about a Linux machine from its system files, `uname` and `sysconf`, and the
 * allocator's figures from glibc. Each call reads them afresh. Where a system file has no answer,
 * the machine type from `uname` stands in for the name.
 */
#include "Engine/System/SystemInfo.h"

#include <fstream>
#include <thread>

#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace Fernhollow::Engine {

namespace {

std::string ProcessorName(const std::string& fallback) {
    std::ifstream file("/proc/cpuinfo");
    // A file that cannot be opened ends the loop at once, which leads to the fallback.
    for (std::string line; std::getline(file, line);) {
        const size_t colon = line.find(": ");
        if (line.starts_with("model name") && colon != line.npos) return line.substr(colon + 2);
    }
    return fallback;
}

std::string ModelName(const std::string& fallback) {
    std::ifstream file("/sys/class/dmi/id/product_name");
    std::string name;
    return std::getline(file, name) && !name.empty() ? name : fallback;
}

}  // namespace

SystemInfo SystemInfo::Read() {
    utsname system{};
    uname(&system);
    // `cores` is 0 when the library cannot tell. The shift turns bytes into megabytes: 4,194,304
    // pages of 4,096 bytes give 16,384.
    return {.model = ModelName(system.machine),
            .processor = ProcessorName(system.machine),
            .cores = static_cast<int>(std::thread::hardware_concurrency()),
            .memoryMegabytes = sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20,
            .operatingSystem = std::string(system.sysname) + " " + system.release};
}

MemoryInfo MemoryInfo::Read() {
    const auto figures = mallinfo2();
    return {.heap = static_cast<int64_t>(figures.arena),
            .heapUsed = static_cast<int64_t>(figures.uordblks),
            .mapped = static_cast<int64_t>(figures.hblkhd),
            .cached = static_cast<int64_t>(figures.fsmblks)};
}

}  // namespace Fernhollow::Engine
