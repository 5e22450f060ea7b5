/*
 * Checks a binary heap and a dictionary that asks its items for their keys. Node serves both, with
 * its cost as the heap's measure and as the dictionary's key.
 */
#include "Architecture/Collections/BinaryHeap.h"
#include "Architecture/Collections/KeyDictionary.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using CollectionTest = EngineTest;

struct Node final : IKeyKeeper<int> {
    explicit Node(int cost) : cost(cost) {}
    int Key() const override { return cost; }

    int cost;
};

TEST_F(CollectionTest, AHeapGivesItsItemsInOrderAfterOneBecomesSmaller) {
    BinaryHeap<Node*> heap([](Node* a, Node* b) { return a->cost - b->cost; });
    std::vector<Node> nodes{Node(5), Node(3), Node(1), Node(4), Node(1), Node(9), Node(7)};
    for (Node& node : nodes) heap.Insert(&node);
    // Nodes 2 and 4 both cost 1, and node 2, inserted earlier, is expected first. Once taken it
    // can no longer be decreased.
    EXPECT_EQ(heap.TakeMin(), &nodes[2]);
    EXPECT_FALSE(heap.DecreaseKey(&nodes[2]));

    // The heap holds pointers and cannot see the cost change, so DecreaseKey must follow at once
    // to restore the order. From 9 to 0, node 5 moves to the front.
    nodes[5].cost = 0;
    EXPECT_TRUE(heap.DecreaseKey(&nodes[5]));
    std::vector<int> costs;
    while (heap.Count() > 0) costs.push_back(heap.TakeMin()->cost);
    EXPECT_THAT(costs, testing::ElementsAre(0, 1, 3, 4, 5, 7));
    EXPECT_FALSE(heap.Contains(&nodes[6]));
    EXPECT_THROW(heap.TakeMin(), std::out_of_range);
    EXPECT_THROW(heap.Insert(nullptr), std::invalid_argument);
}

TEST_F(CollectionTest, AHeapRefusesAnItemThatItHolds) {
    BinaryHeap<int> heap;
    heap.Insert(2);
    heap.Insert(1);
    EXPECT_THROW(heap.Insert(2), std::invalid_argument);
    // The refused insert must leave the heap as it was.
    EXPECT_EQ(heap.FindMin(), 1);
    EXPECT_EQ(heap.Count(), 2);
}

TEST_F(CollectionTest, ADictionaryKeepsTheFirstValueOfAKey) {
    KeyDictionary<int, Node> nodes;
    const auto first = New<Node>(3);
    nodes.Add(first);
    nodes.Add(New<Node>(3));
    nodes.Add(nullptr);
    EXPECT_THAT(nodes.Values(), testing::ElementsAre(first));
    // Neither a repeated key nor a null throws; both are reported as errors and leave the first
    // value in place.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Item with key: 3 already exist!", "Value cannot be null!"));
}

}  // namespace
}  // namespace Fernhollow
