/*
 * Runs animation profiles on spawned objects and compares position, scale, rotation and colour
 * with values worked out by hand. A profile is written as a few fields of text, loaded through the
 * asset library and turned into one tween, with the start, end and target passed as options. Most
 * tests look at the middle of the tween, where a wrong pivot or curve shows best. The last one
 * completes the game's own profiles instead and checks what they leave behind.
 */
#include "Architecture/Logger/Log.h"
#include "Engine/Render/Graphics/Image.h"
#include "Subsystem/FX/AnimationProfile.h"
#include "Subsystem/FX/FXSettings.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    // The tolerance is on the distance between the points, not on each axis.
    return glm::distance(arg, Vec2(x, y)) < 0.05f;
}

class AnimationProfileTest : public EngineTest {
protected:
    AnimationProfile& Profile(const std::string& fields) {
        // Each profile gets a key of its own, so one test can load several without getting an
        // earlier one back.
        const std::string key = "profile" + std::to_string(++_profiles);
        AddContent("settings/" + key, "{ __type: AnimationProfile, " + fields + " }");
        return AssetLibrary::Current().Load<AnimationProfile>(key);
    }

    /// A new object, halfway through the profile.
    SceneObject& Halfway(const std::string& fields, const AnimationOptions& options = {}) {
        SceneObject& object = Spawn("scale: [3, 3]");
        Profile(fields).GetFullTween(&object, options);
        Frames(30);
        return object;
    }

private:
    int _profiles = 0;
};

TEST_F(AnimationProfileTest, PivotsAreFittedToTheTravel) {
    // The middle of a quadratic path is a quarter of each end plus half the pivot. With `AxisY`
    // and the end at (40, -8), the pivot becomes (1, 2 * 8) from the start, which gives (10 + 0.5,
    // -2 + 8) = (10.5, 6). Without `pivotRelativeToStart` it counts from the end: for (-4, 3) the
    // distance 5 makes it (5, 10), mirrored to (-5, 10), so it lies at (-9, 13) and the middle at
    // (-5.5, 7.25).
    const std::string quadratic = "positionType: Quadratic, bezierPivot1: [1, 2], ";
    // Here the ends weigh 1/8 each and the pivots 3/8 each, the first pivot counted from the start
    // and the second from the end. For (-4, 8) the aspect of 2 makes both (1, 4), so they lie at
    // (1, 4) and (-3, 12), and the middle is (-0.5 - 0.75, 1 + 6) = (-1.25, 7).
    const std::string cubic = "positionType: Cubic, bezierPivot1: [1, 2], bezierPivot2: [1, 2], ";
    // Halfway, a path is off the straight line by half of its one pivot or three quarters of its two.
    const std::tuple<std::string, Vec2, Vec2> cases[] = {
        {"positionType: Linear", {40, 8}, {20, 4}},
        {quadratic + "pivotRelativeToStart: true, positionScaleType: AxisY", {40, -8}, {10.5f, 6}},
        {quadratic + "positionScaleType: Distance, positionMirrorType: MirrorX", {-4, 3}, {-5.5f, 7.25f}},
        {quadratic + "positionAspectType: VerticalAspect, positionMirrorType: MirrorBoth", {8, -4}, {8.5f, -4}},
        {quadratic + "positionAspectType: HorizontalAspect", {0, 8}, {0.5f, 7}},
        {cubic + "positionScaleType: AxisY", {40, -8}, {20.75f, 56}},
        {cubic + "positionAspectType: HorizontalAspect", {-4, 8}, {-1.25f, 7}},
    };
    for (const auto& [fields, end, expected] : cases) {
        EXPECT_THAT(Halfway(fields, {.target = end}).Position(), IsAt(expected.x, expected.y)) << fields;
    }
}

TEST_F(AnimationProfileTest, ScaleCurvesMultiplyOneScaleAndBlendTwo) {
    const std::string curves = "scaleCurveX: { keys: [[0, 0.5]] }, scaleCurveY: { keys: [[0, 2]] }, scaleType: ";
    // `Uniform` uses the X curve for both axes. Neither the object's own scale of 3 nor an end
    // scale given alone has a part in it.
    EXPECT_THAT(Halfway(curves + "Uniform", {.endScale = Vec2(9)}).Scale(), IsAt(0.5, 0.5));
    EXPECT_THAT(Halfway(curves + "Separate", {.startScale = Vec2(4)}).Scale(), IsAt(2, 8));
    // With both scales given, the curve is the blend factor and may overshoot: 4 + 2 * 0.5 = 5 and
    // 4 + 2 * 2 = 8.
    EXPECT_THAT(Halfway(curves + "Separate", {.startScale = Vec2(4), .endScale = Vec2(6)}).Scale(), IsAt(5, 8));
}

TEST_F(AnimationProfileTest, TurnsAndColoursFollowTheirCurves) {
    const std::string turn = "endAngle: 120, angleCurve: { keys: [[0, 0], [1, 1]] }, rotationType: ";
    EXPECT_NEAR(Halfway(turn + "RotateZ").Rotation(), 60, 0.01f);
    // A turn about Y or X is shown by squeezing the other axis by the cosine of the angle: cos 60
    // = 0.5, so 3 becomes 1.5. Below, the uniform scale first brings the object to 1, and the turn
    // then halves its height.
    EXPECT_THAT(Halfway(turn + "RotateY").Scale(), IsAt(1.5, 3));
    EXPECT_THAT(Halfway(turn + "RotateX, scaleType: Uniform").Scale(), IsAt(1, 0.5));

    auto& image = SceneObject::Create("Icon").AddComponent<Image>();
    Halfway("colorType: Colors, endColor: '#ffffff00'", {.image = &image});
    EXPECT_NEAR(image.Alpha(), 0.5f, 0.01f);
}

TEST_F(AnimationProfileTest, ACubicPathFollowsItsTargetUntilThatIsDestroyed) {
    SceneObject& target = Spawn("pos: [100, 0]");
    const Weak<SceneObject> object =
        Halfway("positionType: Cubic", {.target = target.Position(), .targetTransform = &target});
    target.SetPosition({300, 50});
    // The tween needs one frame to see the new place before the target goes; after that it ends at
    // the last position it saw.
    Frames();
    target.DestroyNow();
    RunFor(1);
    EXPECT_THAT(object->Position(), IsAt(300, 50));
}

TEST_F(AnimationProfileTest, APathWithoutATargetIsLeftOutWithAWarning) {
    // Without this the warning would not reach the lines checked below.
    Log::AddEngineTarget();
    // Only the path is dropped. The scale part still runs and takes the object from 3 to 1.
    EXPECT_THAT(Halfway("positionType: Linear, scaleType: Uniform").Scale(), IsAt(1, 1));
    EXPECT_THAT(Lines(),
                testing::Contains(testing::HasSubstr("': Linear tween requires target! Tween will not be created!")));
}

TEST_F(AnimationProfileTest, TheGameHasEveryProfileAndTheBoardsLeaveAnItemAsItWas) {
    MountGameContent();
    const auto& profiles = AssetLibrary::Current().Load<FXSettings>("FXSettings").ProfileBySlot;
    for (const auto& [name, value] : TypeOf<AnimationSlots>().details.enumerators) {
        const auto slot = static_cast<AnimationSlots>(value);
        // The checks below rely on the order of the enumerators: a slot inserted in the middle
        // changes which of them apply to it.
        if (slot <= AnimationSlots::Default) continue;
        const AnimationProfile& profile = *profiles.At(slot);
        EXPECT_EQ(profile.Key(), slot);

        SceneObject& item = SceneObject::Create("Item");
        const bool travels = slot >= AnimationSlots::MergeDropCurve;
        profile.GetFullTween(&item, {.target = Vec2(144, 288)}).Complete();
        EXPECT_EQ(item.Position(), travels ? Vec2(144, 288) : Vec2(0)) << name;
        if (slot > AnimationSlots::MergeSpawnFlyCurve) continue;
        // One board animation is meant to end at nothing; the others must return the item to full
        // size.
        EXPECT_EQ(item.Scale(), Vec2(slot == AnimationSlots::MergeDestroyCurve ? 0 : 1)) << name;
        EXPECT_EQ(item.Rotation(), 0) << name;
    }
}

}  // namespace
}  // namespace Fernhollow
