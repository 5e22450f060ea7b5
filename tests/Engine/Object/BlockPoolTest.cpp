#include <cstring>

#include <gtest/gtest.h>

#include "Engine/Object/BlockPool.h"

namespace Fernhollow::Engine {
namespace {

TEST(BlockPool, AFreedBlockServesTheNextRequestOfItsSizeOnly) {
    void* small = BlockPool::Take(40);
    void* other = BlockPool::Take(40);
    EXPECT_NE(small, other);
    // Every byte that was asked for is usable, and blocks do not overlap.
    std::memset(small, 1, 40);
    std::memset(other, 2, 40);
    EXPECT_EQ(static_cast<const char*>(small)[39], 1);
    BlockPool::Give(small, 40);

    void* larger = BlockPool::Take(100);
    EXPECT_NE(larger, small);
    // The same size class: a 40-byte block has room for 48.
    EXPECT_EQ(BlockPool::Take(48), small);

    for (void* block : {small, other}) BlockPool::Give(block, 40);
    BlockPool::Give(larger, 100);
}

TEST(BlockPool, ContainersAndSharedObjectsCanLiveInIt) {
    std::vector<std::string, PoolAllocator<std::string>> texts;
    // Growing step by step is the point: each step frees a block and takes a larger one.
    // NOLINTNEXTLINE(performance-inefficient-vector-operation)
    for (int i = 0; i < 100; ++i) texts.push_back(std::string(30, static_cast<char>('a' + i % 26)));
    EXPECT_EQ(texts[99], std::string(30, 'v'));

    const auto shared = std::allocate_shared<std::string>(PoolAllocator<std::string>(), "kept");
    const std::weak_ptr<std::string> watcher = shared;
    EXPECT_EQ(*watcher.lock(), "kept");
}

}  // namespace
}  // namespace Fernhollow::Engine
