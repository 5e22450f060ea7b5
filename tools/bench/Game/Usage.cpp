/*
 * Reads processor time from the system clocks and memory from the kernel and the C library's
 * allocator, as milliseconds and as megabytes of 1024 * 1024 bytes.
 */
#include "tools/bench/Game/Usage.h"

#include <ctime>
#include <fstream>

#include <malloc.h>
#include <unistd.h>

namespace Fernhollow::Usage {
namespace {

constexpr double Megabyte = 1024 * 1024;

double MillisecondsOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

double ThreadMilliseconds() {
    return MillisecondsOf(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessMilliseconds() {
    return MillisecondsOf(CLOCK_PROCESS_CPUTIME_ID);
}

double ResidentMegabytes() {
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    // The kernel counts in pages: with pages of 4096 bytes, 25600 of them are 100 MB.
    return resident * getpagesize() / Megabyte;
}

double HeapMegabytes() {
    const auto heap = mallinfo2();
    // Large blocks are mapped outside the heap and counted apart, so both figures are needed.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte;
}

}  // namespace Fernhollow::Usage
