#pragma once

#include <cstdint>
#include <string>

namespace Fernhollow::Engine {

/// What a developer wants to know of the machine.
struct SystemInfo {
    static SystemInfo Read();

    std::string model;
    std::string processor;
    int cores = 0;
    int64_t memoryMegabytes = 0;
    std::string operatingSystem;
};

/// What draws the picture. The graphics device fills in `PerRun<GraphicsInfo>()`.
struct GraphicsInfo {
    std::string name = "none";
    std::string api = "none";
    /// 0 where the driver does not say.
    int memoryMegabytes = 0;
    int maxTextureSize = 0;
};

/// The allocator's figures, in bytes. Large blocks are mapped one by one, and all others come from the heap.
struct MemoryInfo {
    static MemoryInfo Read();

    int64_t Allocated() const { return heapUsed + mapped; }
    int64_t Reserved() const { return heap + mapped; }

    int64_t heap = 0;
    int64_t heapUsed = 0;
    int64_t mapped = 0;
    /// Small blocks that were freed and are kept for quick reuse.
    int64_t cached = 0;
};

}  // namespace Fernhollow::Engine
