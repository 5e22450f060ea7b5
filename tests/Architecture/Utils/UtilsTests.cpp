/*
 * Pins down conventions of small helpers that their signatures do not show: the order of
 * arguments, what happens outside a range, and whether an effect comes at once or later. Where
 * time or frames matter, the tests move the engine on themselves with RunFor or Frames.
 */
#include "Architecture/Utils/AnimatorUtils.h"
#include "Architecture/Utils/BezierUtils.h"
#include "Architecture/Utils/ListExtensions.h"
#include "Architecture/Utils/MathUtils.h"
#include "Architecture/Utils/TransformExtensions.h"
#include "Engine/Animation/Animator.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using UtilsTest = EngineTest;
using testing::ElementsAre;

TEST_F(UtilsTest, PathsTakeTheirEndBeforeTheirPivots) {
    // The order is start, end, pivot. At 0.5 they weigh 1/4, 1/4 and 1/2, so x is 8 / 4 = 2 and y
    // is 8 / 2 = 4.
    EXPECT_EQ(BezierUtils::EvaluateQuadratic(Vec2(0, 0), Vec2(8, 0), Vec2(0, 8), 0.5f), Vec2(2, 4));
    // At 0.25 the end weighs 1/64, the first pivot 27/64 and the second 9/64.
    EXPECT_EQ(BezierUtils::EvaluateCubic(Vec3(0), Vec3(64, 0, 0), Vec3(0, 64, 0), Vec3(0, 0, 64), 0.25f),
              Vec3(1, 27, 9));
    EXPECT_EQ(MathUtils::Ranged(25, 10, 20), 1.5f);
    EXPECT_EQ(MathUtils::RangedClamped(25, 10, 20), 1);
}

TEST_F(UtilsTest, NewPlacesOfAListShareOneFiller) {
    std::vector<Ref<Object>> objects{nullptr};
    ListExtensions::Resize(objects, 3);
    // The null that was there before stays; both new places hold the same object.
    ASSERT_THAT(objects, ElementsAre(testing::IsNull(), testing::NotNull(), objects[1]));
    ListExtensions::Resize(objects, 4, nullptr);
    EXPECT_FALSE(objects.at(3));
}

TEST_F(UtilsTest, AnglesAreReadWithinOneTurn) {
    SceneObject& object = SceneObject::Create("Dial");
    TransformExtensions::SetAxis(object, Axis::zAxis, -90);
    // Setting an unknown axis does not throw, while reading one does.
    TransformExtensions::SetAxis(object, Axis{7}, 10);
    EXPECT_EQ(TransformExtensions::GetAxis(object, Axis::zAxis), 270);
    EXPECT_THAT([&] { TransformExtensions::GetAxis(object, Axis{7}); },
                testing::ThrowsMessage<std::invalid_argument>("Unknown axis: 7"));
}

TEST_F(UtilsTest, ChildrenGoAtTheEndOfTheFrameOnlyInARunningScene) {
    SceneObject& shown = Spawn("children: { A: {}, B: {} }");
    const auto detached = New<SceneObject>("Detached");
    SceneObject::Create("A", detached);
    SceneObject::Create("B", detached);

    TransformExtensions::DestroyChilds(shown);
    TransformExtensions::DestroyChilds(*detached);
    EXPECT_EQ(detached->ChildCount(), 0);
    EXPECT_EQ(shown.ChildCount(), 2);
    Frames();
    EXPECT_EQ(shown.ChildCount(), 0);
}

TEST_F(UtilsTest, PlayingAStateCallsBackAfterItsLongestClip) {
    auto& animator = *Spawn(R"(
components:
  Animator:
    clips:
      - { name: open, objects: { .: { y: [[1, 5]] } } }
      - { name: open, objects: { .: { y: [[2, 5]] } } }
      - { name: still }
)")
                          .GetComponent<Animator>();
    EXPECT_THAT(AnimatorUtils::GetAvailableAnimations(&animator, true).value(),
                ElementsAre("", "open", "open", "still"));

    int calls = 0;
    // A clip without keys has no length, so the callback runs inside the call.
    AnimatorUtils::PlayRoutine(animator, "still", [&] { ++calls; });
    EXPECT_EQ(calls, 1);

    // Two clips share this name, with keys at 1 and 2 seconds, so the callback is due at 2.
    // Switching the object off at 1.9 does not cancel it.
    AnimatorUtils::PlayRoutine(animator, "open", [&] { ++calls; });
    RunFor(1.9f);
    EXPECT_EQ(calls, 1);
    animator.GetObject().SetActive(false);
    RunFor(0.2f);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace Fernhollow
