/*
 * Spawns a small scene from YAML, plays lists of animation nodes on it and steps the engine to see
 * what they did to the Box. `With` builds the scene and points `root` at the newest one, and `Box`
 * looks its object up through `root`, so a check reads the scene of the latest `With`. Nothing
 * moves until `Play` is called and frames have run.
 */
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Render/Graphics/SpriteRenderer.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

struct Animating : EngineTest {
    TweenAnimator& With(const std::string& nodes, const std::string& more = "") {
        // The text goes through fmt, so doubled braces come out as single ones. `nodes` lands
        // inside the node list, while `more` follows it as further keys of the animator, such as
        // `loops: 2`.
        root = Spawn(fmt::format(R"(
components: {{ TweenAnimator: {{ nodes: [{}], {} }} }}
children:
  Box: {{ pos: [10, 20], size: [30, 40], components: {{ Image: {{}}, SpriteRenderer: {{}} }} }}
  Goal: {{ pos: [100, 200] }}
  Ring: {{ components: {{ UICircleLayoutGroup: {{ useChilds: true, clockwise: true }} }},
          children: {{ A: {{}}, Off: {{ active: false }}, B: {{}}, C: {{}}, D: {{}} }} }})",
                                 nodes, more));
        return *root->GetComponent<TweenAnimator>();
    }
    SceneObject& Box() { return *root->Find("Box"); }

    Weak<SceneObject> root;
};

TEST_F(Animating, NodesRunAtTheirOwnTimesAndARestartCompletesOnce) {
    TweenAnimator& animator = With(R"(
        { __type: TransformAnimator, target: ./Box, type: ScaleX, time: 0.5, duration: 1, floatStartValue: 1, floatEndValue: 3 },
        { __type: TransformAnimator, target: ./Box, type: PositionY, duration: 1, floatEndValue: 60 })",
                                   "loops: 2");
    int completions = 0;
    animator.OnComplete.Add(this, [&] { ++completions; });
    // One pass lasts until its latest node ends, max(0.5 + 1, 0 + 1) = 1.5 seconds, and two loops
    // make 3.
    EXPECT_FLOAT_EQ(animator.Duration(), 3);
    RunFor(1);
    EXPECT_EQ(Box().Position(), Vec2(10, 20));

    animator.Play();
    RunFor(0.75f);
    // The PositionY node names no start value and runs from 0, not from the Box's own 20: 60 *
    // 0.75 = 45. ScaleX began at 0.5, so it is a quarter of the way from 1 to 3.
    EXPECT_NEAR(Box().Position().y, 45, 0.1);
    EXPECT_NEAR(Box().Scale().x, 1.5, 0.01);
    // Starts over from zero. Had it gone on from 0.75, the 3 seconds would be over within the next
    // 2.9 and the count would already be 1.
    animator.Play();
    RunFor(2.9f);
    EXPECT_EQ(completions, 0);
    RunFor(0.2f);
    EXPECT_EQ(completions, 1);

    // Neither a rebuild nor the destruction of the object in mid-play may count as a completion,
    // so the count stays at 1 although both waits outlast the sequence.
    animator.Play();
    animator.RebuildSequence();
    RunFor(4);
    animator.Play();
    root->Destroy();
    RunFor(4);
    EXPECT_EQ(completions, 1);
}

TEST_F(Animating, EachKindWritesOnlyItsOwnProperty) {
    // Expected values are whole vectors or colours, so a node that also touched the other
    // component would fail. The lambdas call `Box()` when they are run, after `With` has replaced
    // the scene.
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"TransformAnimator, mode: Anchors, local: true, startAnchor: ., endAnchor: ./Goal",
         [&] { return Box().Position() == Vec2(100, 200); }},
        {"TransformAnimator, type: Rotation, vectorEndValue: [0, 0, 90]", [&] { return Box().Rotation() == 90; }},
        {"RectTransformAnimator, type: RectSizeY, floatEndValue: 5", [&] { return Box().Size() == Vec2(30, 5); }},
        {"RectTransformSetter, type: RectPivot, vector2Value: [0, 1]", [&] { return Box().Pivot() == Vec2(0, 1); }},
        {"RectTransformSetter, type: PositionX, floatValue: 7", [&] { return Box().Position() == Vec2(7, 20); }},
        {"RectTransformTargetAnchorAnimator, moveY: true, startAnchor: ., endAnchor: ./Goal",
         [&] { return Box().Position() == Vec2(10, 200); }},
        {"ImageColorAnimator, type: ColorG, floatEndValue: 0.5",
         [&] { return Box().GetComponent<Image>()->GetColor() == Color{1, 0.5f, 1, 1}; }},
        {"MaterialColorSetter, colorValue: '#000000'",
         [&] { return Box().GetComponent<SpriteRenderer>()->MeshColor() == Color::Black(); }},
        {"ObjectSetter, setActive: false", [&] { return !Box().ActiveSelf(); }},
    };
    for (const auto& [node, isDone] : cases) {
        With(fmt::format("{{ __type: {}, time: 0.1, target: ./Box }}", node)).Play();
        RunFor(0.2f);
        EXPECT_TRUE(isDone()) << node;
    }
}

TEST_F(Animating, TheOwnValueIsTakenWhenTheSequenceIsBuilt) {
    TweenAnimator& animator = With("{ __type: TransformAnimator, target: ./Box, duration: 1, startFromSelf: true }");
    // Moving the Box after the build must not alter the stored start: `Stop` puts it back at (10,
    // 20), not at (-5, -5).
    Box().SetPosition({-5, -5});
    animator.Stop();
    EXPECT_EQ(Box().Position(), Vec2(10, 20));
}

TEST_F(Animating, ACircleSkipsWhatIsSwitchedOff) {
    With(R"({ __type: CircleLayoutAnimator, circleGroup: ./Ring,
              radiusCurve: { enabled: true, curve: { keys: [[0, 0], [1, 1]] }, floatEndValue: 100 } })")
        .Play();
    Frames();
    // Four active children stand 90 degrees apart, so clockwise from A, B is at the bottom and C
    // on the left. Counting Off would make the step 72 degrees and miss both places.
    EXPECT_NEAR(root->Find("Ring/B")->Position().y, -100, 0.01);
    EXPECT_NEAR(root->Find("Ring/C")->Position().x, -100, 0.01);
}

}  // namespace
}  // namespace Fernhollow
