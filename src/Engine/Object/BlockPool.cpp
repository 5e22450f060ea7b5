#include "Engine/Object/BlockPool.h"

#include <algorithm>
#include <array>

#include <sanitizer/asan_interface.h>

namespace Fernhollow::Engine::BlockPool {
namespace {

/// Sizes are rounded up to this, which is also the alignment that every block has.
constexpr std::size_t Granule = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
/// Larger blocks belong to long lists, which live long, and go to the heap.
constexpr std::size_t Largest = 512;

struct FreeBlock {
    FreeBlock* next;
};

/// One list of free blocks for each multiple of the granule. Constant-initialised, so it is there before any static.
std::array<FreeBlock*, Largest / Granule + 1> freeLists{};

std::size_t SizeClass(std::size_t bytes) {
    return (std::max<std::size_t>(bytes, 1) + Granule - 1) / Granule;
}

}  // namespace

void* Take(std::size_t bytes) {
    if (bytes > Largest) return ::operator new(bytes);
    const std::size_t sizeClass = SizeClass(bytes);
    FreeBlock* block = freeLists[sizeClass];
    if (!block) return ::operator new(sizeClass * Granule);
    ASAN_UNPOISON_MEMORY_REGION(block, sizeClass * Granule);
    freeLists[sizeClass] = block->next;
    return block;
}

void Give(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes > Largest) return ::operator delete(block);
    const std::size_t sizeClass = SizeClass(bytes);
    auto* free = static_cast<FreeBlock*>(block);
    free->next = freeLists[sizeClass];
    freeLists[sizeClass] = free;
    // The address sanitizer still catches whoever uses a block after freeing it. Only the link stays readable, for
    // the leak checker, which skips poisoned memory.
    ASAN_POISON_MEMORY_REGION(free + 1, sizeClass * Granule - sizeof(FreeBlock));
}

}  // namespace Fernhollow::Engine::BlockPool
