/*
 * Runs the tutorial activities that use the overlay: taps whose hole and arrow may point at
 * different targets, and templates mounted on it. The fixture spawns the overlay, binds it in the
 * container and starts activities through Begin(), which counts completion reports in _reports.
 * Tests then click real buttons and look at where the overlay's views stand and how much is
 * mounted.
 */
#include "Architecture/Logger/Log.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Tutorials/Activities/DifferentTargetTapActivity.h"
#include "Game/Tutorials/Activities/TemplateActivities.h"
#include "General/Tutorials/Overlay/TutorialArrowView.h"
#include "General/Tutorials/Overlay/TutorialHoleView.h"
#include "General/Tutorials/Overlay/TutorialViewController.h"
#include "General/Tutorials/Targets/TutorialUITargetsManager.h"
#include "tests/Subsystem/Support/ServicesTest.h"

namespace Fernhollow {

using testing::ElementsAre;
using testing::HasSubstr;

/// The activities that draw on the overlay with more than one target, or add to it.
class OverlayActivitiesTest : public ServicesTest {
protected:
    OverlayActivitiesTest() {
        // The order matters: the content has to be mounted before the overlay can be spawned from
        // it, and the overlay has to exist before it can be bound for the activities.
        MountGameContent();
        Log::AddEngineTarget();
        Container().Bind<TutorialUITargetsManager>();
        _overlay = Spawn("use: tutorial/overlay").GetComponent<TutorialViewController>();
        Container().BindInstance(*_overlay).AsInterfaces();
    }

    Ref<TutorialActivityBehaviour> Begin(const TutorialActivitySettings& settings) {
        const auto activity =
            TutorialActivityBehaviour::Factory(Container()).Create(settings, "Lesson", [this] { ++_reports; });
        activity->Begin();
        return activity;
    }
    Button& AddButton(const std::string& target, int x) {
        return *Spawn("{ use: ui/button, pos: [" + std::to_string(x) +
                      ", 0], components: { UITargetSelectable: { _tutorialBindingTarget: Target." + target + " } } }")
                    .GetComponent<Button>();
    }
    static Ref<UISingleTargetSettings> Target(const char* name) {
        const auto target = New<UISingleTargetSettings>();
        target->Target = {"Target", name};
        return target;
    }
    static Ref<DifferentTargetTapActivitySettings> TapOn(const char* name) {
        const auto settings = New<DifferentTargetTapActivitySettings>();
        settings->TargetSettings = Target(name);
        // Hole and arrow are both asked for by default; a test that needs one to stay out of the
        // way turns it off.
        settings->NeedHole = settings->NeedArrow = true;
        settings->HoleSize = {100, 100};
        return settings;
    }
    // Counts templates and holes together, so zero means that the overlay has been fully cleared.
    int Mounted() const { return _overlay->TemplateMountRoot->ChildCount() + _overlay->HolesMountRoot->ChildCount(); }

    Weak<TutorialViewController> _overlay;
    int _reports = 0;
};

TEST_F(OverlayActivitiesTest, ATapOnAnotherTargetPointsThereButOnlyTheElementCompletes) {
    Button& element = AddButton("Go", -200);
    Button& frame = AddButton("Frame", 200);
    // Disabled on purpose: the activity has to enable the button it wants tapped, or the step
    // could not be completed.
    element.SetEnabled(false);
    const auto settings = TapOn("Go");
    // Only the hole gets a target of its own. The arrow has none and falls back to the element to
    // be tapped.
    settings->HoleTarget = Target("Frame");
    const auto activity = Begin(*settings);
    EXPECT_TRUE(element.Enabled());
    EXPECT_EQ(_overlay->HoleView->GetObject().Position(), frame.GetObject().Position());
    EXPECT_EQ(_overlay->ArrowView->GetObject().Position(), element.GetObject().Position());

    // Being pointed at by the hole is not enough: a click on the frame reports nothing.
    frame.Click();
    EXPECT_EQ(_reports, 0);
    element.Click();
    EXPECT_EQ(_reports, 1);
    activity->Finish();
    // After Finish() the activity no longer listens, so the count stays at 1.
    element.Click();
    EXPECT_EQ(_reports, 1);
}

TEST_F(OverlayActivitiesTest, AMissingTargetOfATapIsLoggedAndFreesTheStep) {
    AddButton("Go", 0);
    const auto noElement = TapOn("Gone");
    const auto noHole = TapOn("Go");
    noHole->HoleTarget = Target("Gone");
    const auto noArrow = TapOn("Go");
    // Without a hole, the missing arrow target is the only thing that can be logged.
    noArrow->NeedHole = false;
    noArrow->ArrowTarget = Target("Gone");
    const std::vector<std::pair<Ref<DifferentTargetTapActivitySettings>, std::string>> cases = {
        {noElement, "Cant find target in Lesson"},
        {noHole, "Cant find hole target in Lesson"},
        {noArrow, "Cant find arrow target in Lesson"},
    };
    for (const auto& [settings, error] : cases) {
        SCOPED_TRACE(error);
        Begin(*settings)->Finish();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
        // A missing target still reports completion once, so the tutorial does not get stuck on a
        // step nobody can do. The exchange also resets the count for the next case.
        EXPECT_EQ(std::exchange(_reports, 0), 1);
    }
}

TEST_F(OverlayActivitiesTest, AddedTemplatesLastUntilTheNextShowOrTheEnd) {
    const Ref<SceneObject> mark = Spawn("pos: [0, 0]");
    const auto added = New<AddTemplatesActivitySettings>();
    // The same template listed twice is mounted twice, which gives the count of 2 below.
    added->Templates = {mark, mark};
    const auto shown = New<ShowTemplatesActivitySettings>();
    shown->Templates = {mark};
    shown->ContinueByAnyClick = true;

    Begin(*added);
    EXPECT_EQ(Mounted(), 2);
    const auto showing = Begin(*shown);
    // The next show replaces the added templates; a frame is run so that the old ones are gone
    // before counting.
    Frames(1);
    EXPECT_EQ(Mounted(), 1);
    EXPECT_TRUE(_overlay->Root->ActiveSelf());

    // ContinueByAnyClick makes a click on the overlay's own button complete the step, though the
    // template stays until Finish().
    _overlay->Button->Click();
    EXPECT_EQ(_reports, 1);
    showing->Finish();
    Frames(2);
    EXPECT_EQ(Mounted(), 0);
    EXPECT_FALSE(_overlay->Root->ActiveSelf());
}

}  // namespace Fernhollow
