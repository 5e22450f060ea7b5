/*
 * Runs the tutorial overlay as a spawned scene object and checks what a player would see of it.
 * The fixture mounts the content, spawns the overlay and binds its controller, so that activities
 * made through the container's factory can reach it. A test adjusts the shared _settings, starts
 * an activity with Begin, lets game time pass and then looks at the overlay's objects. Completions
 * are counted in _reports, which runs on across several Begin calls within one test.
 */
#include "Architecture/Logger/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Widgets/Controls/Button.h"
#include "General/Tutorials/Activities/TargetUIActivity.h"
#include "General/Tutorials/Overlay/TutorialArrowView.h"
#include "General/Tutorials/Overlay/TutorialHoleView.h"
#include "General/Tutorials/Overlay/TutorialTextTooltip.h"
#include "General/Tutorials/Overlay/TutorialViewController.h"
#include "General/Tutorials/Targets/TutorialUITargetsManager.h"
#include "General/Tutorials/Targets/UITargetSelectable.h"
#include "tests/Subsystem/Support/ServicesTest.h"

namespace Fernhollow {

using testing::ElementsAre;

class OverlayTest : public ServicesTest {
protected:
    OverlayTest() {
        // Content has to be mounted before the overlay is spawned from it, and the controller is
        // bound last because the instance must exist first.
        MountGameContent();
        Log::AddEngineTarget();
        Container().Bind<TutorialUITargetsManager>();
        _overlay = Spawn("use: tutorial/overlay").GetComponent<TutorialViewController>();
        Container().BindInstance(*_overlay).AsInterfaces();
        _settings->NeedHole = _settings->NeedArrow = true;
        _settings->HoleSize = {100, 80};
    }

    // Replaces _activity without finishing the former one, so a test that wants an end calls
    // Finish itself. The settings must lead to a TutorialViewActivity, since the result of the
    // cast is dereferenced unchecked.
    TutorialViewActivity& Begin(const TutorialActivitySettings& settings) {
        _activity = TutorialActivityBehaviour::Factory(Container()).Create(settings, "Lesson", [this] { ++_reports; });
        _activity->Begin();
        return *Cast<TutorialViewActivity>(_activity);
    }
    // Every button gets the same binding target, so which one a step picks depends on its index
    // and sorting alone.
    SceneObject& AddButton(int x) {
        return Spawn("{ use: ui/button, pos: [" + std::to_string(x) +
                     ", 0], components: { UITargetSelectable: { _tutorialBindingTarget: Target.Go } } }");
    }
    // Press and release fall on one point with no frame between them; the two frames afterwards
    // give the overlay time to react.
    void TapScreen() {
        Input::Current().PointerDown(Vec2(100));
        Input::Current().PointerUp(Vec2(100));
        Frames(2);
    }

    Ref<TutorialViewActivitySettings> _settings = New<TutorialViewActivitySettings>();
    Weak<TutorialViewController> _overlay;
    Ref<TutorialActivityBehaviour> _activity;
    int _reports = 0;
};

// The first tap comes without ContinueByAnyClick and must count for nothing, which the later check
// for zero reports also covers. In the second step a tap at 0.5 s lies within the ignored first
// second, while the one at 5.5 s completes it.
TEST_F(OverlayTest, AnyTapContinuesOnlyWhenAskedForAndAfterTheDelay) {
    Begin(*_settings);
    RunFor(6);
    TapScreen();
    EXPECT_FALSE(_overlay->HelpText->ActiveSelf());

    _settings->ContinueByAnyClick = true;
    _settings->IgnoreInitialClickTime = 1;
    Begin(*_settings);
    RunFor(0.5f);
    TapScreen();
    EXPECT_EQ(_reports, 0);
    RunFor(5);
    EXPECT_TRUE(_overlay->HelpText->ActiveInHierarchy());
    TapScreen();
    EXPECT_EQ(_reports, 1);
}

// ActiveInHierarchy also asks for active parents. The second step has no tooltip, so a hint left
// under a hidden bubble would fail here although it is active itself.
TEST_F(OverlayTest, TheHintGoesIntoItsBubbleAndStillShowsInALaterStepWithoutOne) {
    SceneObject& hint = *_overlay->HelpText;
    _settings->ContinueByAnyClick = true;
    _settings->NeedTooltip = true;
    _settings->TooltipText = Term("tutorial/continue");
    Begin(*_settings);
    RunFor(6);
    EXPECT_TRUE(hint.ActiveInHierarchy());
    EXPECT_EQ(hint.Parent(), &_overlay->TextTooltip->GetObject());

    _settings->NeedTooltip = false;
    Begin(*_settings);
    RunFor(6);
    EXPECT_TRUE(hint.ActiveInHierarchy());
}

// The hole is as long as the distance between the targets plus HoleSize.x: 300 + 100 = 400, and
// after the move 200 + 100 = 300, turned by 90 degrees.
TEST_F(OverlayTest, TheHoleSpansTwoTargetsAndTheHandKeepsDraggingWhenOneVanishes) {
    _settings->ArrowAction = ArrowAction::Drag;
    _settings->TargetIsStatic = false;
    SceneObject& first = Spawn("pos: [0, 0]");
    SceneObject& second = Spawn("pos: [300, 0]");
    _overlay->Show(Begin(*_settings), first, &second);
    const SceneObject& hole = _overlay->HoleView->GetObject();
    EXPECT_EQ(hole.Size(), Vec2(400, 80));

    second.SetPosition({0, 200});
    RunFor(0.1f);
    EXPECT_NEAR(hole.Size().x, 300, 0.01f);
    EXPECT_NEAR(hole.Rotation(), 90, 0.01f);

    RunFor(2);
    second.DestroyNow();
    RunFor(4);
    // The hand moves to and fro, so its highest point over 120 frames is taken. It must still
    // reach 200, where the destroyed target last stood.
    float highest = 0;
    for (int frame = 0; frame < 120; ++frame, Frames())
        highest = std::max(highest, _overlay->ArrowView->GetObject().Position().y);
    EXPECT_NEAR(highest, 200, 0.01f);

    _activity->Finish();
    RunFor(1);
    EXPECT_FALSE(_overlay->Root->ActiveSelf());
    // The arrow image has to be opaque again after hiding, or the next step would start with a
    // faded hand.
    EXPECT_EQ(_overlay->ArrowView->ArrowImage->GetColor().a, 1);
}

// Three frames after Finish the fade is still under way. Its end must not switch off the root that
// the second step has claimed meanwhile.
TEST_F(OverlayTest, AShowDuringTheFadeOutStays) {
    _settings->InstantHide = false;
    Begin(*_settings).Finish();
    Frames(3);
    Begin(*_settings);
    RunFor(1);
    EXPECT_TRUE(_overlay->Root->ActiveSelf());
}

// Without any target the step logs an error and reports completion, so the chain is not stuck.
// Later index 7 exceeds the number of buttons and must still lead to the right one at 200, which
// is enabled for the click though it was disabled before.
TEST_F(OverlayTest, AClickActivityEnablesTheChosenButtonAndAMissingOneFreesTheStep) {
    const auto target = New<UISingleTargetSettings>();
    target->Target = {"Target", "Go"};
    target->Index = 7;
    target->SortByPositionX = true;
    const auto click = New<CLickOnSelectableActivitySettings>();
    click->TargetSettings = target;
    Begin(*click);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Cant find target in Lesson")));
    // Reads the count and sets it back to zero, so the second half starts afresh.
    EXPECT_EQ(std::exchange(_reports, 0), 1);

    Button& right = *AddButton(200).GetComponent<Button>();
    Button& left = *AddButton(-200).GetComponent<Button>();
    AddButton(400).SetActive(false);
    right.SetEnabled(false);
    Begin(*click);
    left.Click();
    EXPECT_EQ(_reports, 0);
    right.Click();
    EXPECT_EQ(_reports, 1);
}

}  // namespace Fernhollow
