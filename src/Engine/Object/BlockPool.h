#pragma once

#include <cstddef>
#include <new>

namespace Fernhollow::Engine {

/// Keeps the small blocks that short-lived engine objects free, for the next request of about the same size: tweens,
/// their steps and lists of listeners are made and dropped all the time, and a game that has warmed up should do that
/// without going to the heap. It never gives memory back. Like `Ref`, it belongs to the thread that runs the game.
namespace BlockPool {

void* Take(std::size_t bytes);
void Give(void* block, std::size_t bytes) noexcept;

}  // namespace BlockPool

/// Lets a standard container or `std::allocate_shared` draw on the `BlockPool`.
template <class T>
struct PoolAllocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "The pool's blocks have the default alignment");

    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}  // NOLINT(google-explicit-constructor)

    // T may well be a pointer: its size is the one wanted.
    // NOLINTNEXTLINE(bugprone-sizeof-expression)
    T* allocate(std::size_t count) { return static_cast<T*>(BlockPool::Take(count * sizeof(T))); }
    // NOLINTNEXTLINE(bugprone-sizeof-expression)
    void deallocate(T* block, std::size_t count) noexcept { BlockPool::Give(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const {
        return true;
    }
};

}  // namespace Fernhollow::Engine
