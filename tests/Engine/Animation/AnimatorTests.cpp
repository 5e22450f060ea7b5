/*
 * Plays two clips on a spawned object: a single pass leads into a loop, what only the first clip
 * moved returns to rest, and switching the object off and on begins again at the default state.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Render/CanvasGroup.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, StatesFollowEachOtherAndGiveBackTheRestingPose) {
    SceneObject& root = Spawn(R"(
components:
  Animator:
    defaultState: enter
    clips:
      - { name: enter, next: bob, objects: { Star: { alpha: [[0, 0], [1, 1]], scale: [[0, 0], [1, 3]] } } }
      - { name: bob, loop: true, objects: { Star: { y: [[0, 0], [1, 20, Linear]] } } }
children:
  Star: { pos: [0, 100], components: { CanvasGroup: {} } }
)");
    const SceneObject& star = *root.Find("Star");
    EXPECT_EQ(star.GetComponent<CanvasGroup>()->Alpha(), 0);
    RunFor(2.5f);
    EXPECT_EQ(root.GetComponent<Animator>()->CurrentState(), "bob");
    // One second of "enter" leaves 1.5 of "bob", which is halfway through its second loop: 100 at
    // rest plus 10.
    EXPECT_NEAR(star.AnchoredPosition().y, 110, 0.5f);
    EXPECT_EQ(star.Scale(), Vec2(1));

    root.SetActive(false);
    EXPECT_EQ(star.AnchoredPosition().y, 100);
    root.SetActive(true);
    EXPECT_EQ(root.GetComponent<Animator>()->CurrentState(), "enter");
}

}  // namespace
}  // namespace Fernhollow
