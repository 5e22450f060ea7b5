/*
 * Shows that bindings compare by the text of their ID, while a table can still tell two equal
 * bindings apart.
 */
#include "Architecture/IDUtils/IDBinding.h"
#include "Engine/Object/OrderedMap.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using IDBindingTest = EngineTest;

TEST_F(IDBindingTest, ComparesIDsAndTellsAnAbsentOneFromAnEmptyOne) {
    EXPECT_EQ(IDBinding("A"), IDBinding("A"));
    EXPECT_NE(IDBinding("A"), IDBinding("a"));
    EXPECT_EQ(IDBinding(), IDBinding());
    EXPECT_NE(IDBinding(), IDBinding(""));
    // An absent ID and an empty one differ, yet print alike, so the text cannot tell them apart.
    EXPECT_EQ(IDBinding("").ToString(), IDBinding().ToString());
}

TEST_F(IDBindingTest, TwoBindingsOfOneIDAreTwoKeysOfATable) {
    const IDBinding first("well");
    const IDBinding second("well");
    ASSERT_EQ(first, second);

    OrderedMap<IDBinding, int> chains;
    chains.Add(first, 1);
    chains.Add(second, 2);
    EXPECT_EQ(chains.size(), 2u);

    const IDBinding copy = first;
    // A copy finds the entry of its source, whereas a binding built anew from the same text finds
    // none.
    EXPECT_EQ(chains.ValueOr(copy), 1);
    EXPECT_FALSE(chains.Contains(IDBinding("well")));
}

}  // namespace
}  // namespace Fernhollow
