/*
 * Lays out four small children in a smooth group and measures where they stand during and after a
 * glide. Each test upsets the layout by resizing, hiding or removing a child, or by rebuilding,
 * and compares the corners with the expected places.
 */
#include "Subsystem/SmoothLayout/SmoothLayoutGroups.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

class SmoothLayoutTest : public EngineTest {
protected:
    /// A 250 by 400 group of four 50 by 50 children, at rest.
    void Arrange(const std::string& component) {
        group = Spawn("size: [250, 400]\ncomponents: { " + component + " }\n" +
                      "children: { A: &box { size: [50, 50] }, B: *box, C: *box, D: *box }");
        // Outlasts the one-second move, so that a test starts from settled places.
        RunFor(1.1f);
    }

    /// From the group's top left corner.
    Vec2 CornerOf(int child) const {
        const Rect outer = group->WorldRect();
        const Rect inner = group->Child(child).WorldRect();
        // World y points up, so the tops are subtracted the other way round: positive is below the
        // group's top, negative above it.
        return {inner.min.x - outer.min.x, outer.max.y - inner.max.y};
    }

    Weak<SceneObject> group;
};

constexpr auto Row = "SmoothHorizontalLayoutGroup: { spacing: 10, width: { control: false, expand: false } }";

TEST_F(SmoothLayoutTest, AChildGlidesAndANewLayoutRestartsItsMove) {
    Arrange(Row);
    EXPECT_EQ(CornerOf(2).x, 120);
    group->Child(1).SetSize({80, 50});
    Layout::RebuildNow(*group);
    RunFor(0.5f);
    // B grows from 50 to 80, which moves C's place from 120 to 150; half the move gives 135.
    EXPECT_NEAR(CornerOf(2).x, 135, 1);

    int ended = 0;
    group->GetComponent<SmoothLayoutGroup>()->OnMooveTweenEnded.Add(
        this, [&](SceneObject& child) { ended += child.Name == "C"; });
    group->Child(0).DestroyNow();
    Layout::Flush();
    EXPECT_EQ(ended, 2);
    RunFor(0.5f);
    // C is now child 1 and heads from 135 to 90, so halfway is 112.5.
    EXPECT_NEAR(CornerOf(1).x, 112.5f, 1.5f);
    RunFor(0.6f);
    EXPECT_EQ(CornerOf(1).x, 90);
}

TEST_F(SmoothLayoutTest, WithAnimationOffAChildIsPlacedAtOnceAndStays) {
    Arrange(Row);
    group->Child(0).SetActive(false);
    RunFor(0.2f);
    group->GetComponent<SmoothLayoutGroup>()->DisableAnimationForNextRebuild();
    group->Child(1).SetActive(false);
    Frames(4);
    EXPECT_EQ(CornerOf(2).x, 0);

    group->Child(0).SetActive(true);
    Frames(4);
    // C's new place is 60. Being still near 0 shows that the switch held for one rebuild only.
    EXPECT_LT(CornerOf(2).x, 10);
}

TEST_F(SmoothLayoutTest, AGridGlidesOnBothAxes) {
    Arrange("SmoothGridLayoutGroup: { moveDuration: 0.5 }");
    EXPECT_EQ(CornerOf(2), Vec2(0, 100));
    group->Child(0).SetActive(false);
    Layout::Flush();
    RunFor(0.25f);
    // C goes from the second row's start at (0, 100) to the first row's second cell at (100, 0),
    // and is halfway after 0.25 of 0.5 s.
    EXPECT_NEAR(CornerOf(2).x, 50, 4);
    EXPECT_NEAR(CornerOf(2).y, 50, 4);
}

TEST_F(SmoothLayoutTest, AZigZagRaisesEveryOtherChildOnce) {
    Arrange("HorizontalSinusoidLayout: { VerticalOffset: 30 }");
    // An extra rebuild must not add the offset a second time.
    Layout::RebuildNow(*group);
    for (int child = 0; child < 4; ++child) EXPECT_EQ(CornerOf(child).y, child % 2 == 0 ? -30 : 0);
}

}  // namespace
}  // namespace Fernhollow
