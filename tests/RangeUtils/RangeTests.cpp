/*
 * Pins down which end of a range belongs to it, for looking up a level by points and for drawing
 * random integers.
 */
#include <set>

#include "RangeUtils/RangeExtensions.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using RangeTest = EngineTest;

TEST_F(RangeTest, PointsOutsideEveryRangeGiveTheLastLevel) {
    const std::vector<PointRange<int>> levels{{0, 10}, {10, 20}};
    // With the top excluded, 10 belongs to the second range. Both 25 and -5 lie outside, and even
    // the value below the first range gives the last index, 1.
    for (const auto& [points, level] : {std::pair{0, 0}, {10, 1}, {25, 1}, {-5, 1}}) {
        EXPECT_EQ(RangeExtensions::LevelByPointsExcludeMax(levels, points), level) << points;
    }
    // Here the shared bound 10 falls in the first range instead, and an empty list gives -1.
    EXPECT_EQ(RangeExtensions::LevelByPoints(levels, 10, true), 0);
    EXPECT_EQ(RangeExtensions::LevelByPoints<int>({}, 10, true), -1);
    EXPECT_FALSE(levels[0].InRangeExcludeMin(0));
    EXPECT_TRUE(levels[0].InRangeExcludeMin(10));
}

TEST_F(RangeTest, ARandomIntegerNeverReachesTheTop) {
    std::set<int> drawn;
    // A hundred draws from three values make it practically certain that each turns up, so the set
    // shows both that 2 is included and that 5 is not.
    for (int i = 0; i < 100; ++i) drawn.insert(RangeExtensions::Random(PointRange<int>{2, 5}));
    EXPECT_THAT(drawn, testing::ElementsAre(2, 3, 4));
}

}  // namespace
}  // namespace Fernhollow
