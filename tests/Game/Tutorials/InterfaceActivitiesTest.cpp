/*
 * Runs tutorial activities that act on the interface: changing the screen, holding buttons and
 * scrolls still, and setting a toggle or scroll position. Begin() creates an activity from its
 * settings through the container's factory and starts it; the test then ends it with Finish(),
 * which also undoes any hold. _reports counts how often an activity says by itself that it is
 * complete, which is separate from being finished from outside. Whatever an activity needs must be
 * bound in the container before Begin().
 */
#include "Architecture/Logger/Log.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Engine/Widgets/Controls/Toggle.h"
#include "Engine/Widgets/Scrolling/ScrollView.h"
#include "Game/Tutorials/Activities/ControlActivities.h"
#include "Game/Tutorials/Activities/DisableControlsActivities.h"
#include "Game/Tutorials/Activities/ScreenActivities.h"
#include "General/Tutorials/Targets/TutorialUITargetsManager.h"
#include "Subsystem/Game/IGameStateController.h"
#include "Subsystem/UI/UIHierarchy.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {

namespace {

/// Switches screens as the game does: one at a time, and calling back before the switch counts as over.
struct Screens final : IGameStateController {
    const MultiEnum& CurrentGameplay() const override { return current; }
    bool Switching() const override { return switching; }
    void SwitchGame(MultiEnum state, bool, std::function<void()> callback, Value) override {
        // The exchange marks a switch as running and tells whether one already was. A request made
        // during a switch is dropped, and its callback is never called.
        if (std::exchange(switching, true)) return;
        current = state;
        After(*this, 0.5f, [this, callback] {
            // The flag is still set while the callback runs, so a SwitchGame() made from inside it
            // would be dropped.
            if (callback) callback();
            switching = false;
        });
    }

    MultiEnum current = GameplayType::MERGE;
    bool switching = false;
};

}  // namespace

class InterfaceActivitiesTest : public EngineTest {
protected:
    // Finishing is left to the caller, so a test can let activities overlap or end one while it
    // still waits.
    Ref<TutorialActivityBehaviour> Begin(const TutorialActivitySettings& settings) {
        const auto activity =
            TutorialActivityBehaviour::Factory(Container()).Create(settings, "Lesson", [this] { ++_reports; });
        activity->Begin();
        return activity;
    }

    int _reports = 0;
};

TEST_F(InterfaceActivitiesTest, AChangeOfScreenWaitsForARunningSwitchUnlessItsStepEnds) {
    const auto screens = New<Screens>();
    Container().BindInstance(*screens).AsInterfaces();
    const auto toMap = New<ChangeGameStateActivitySettings>();
    toMap->TargetState = GameplayTypeExtended::MAP;

    // The switch to SHOP takes half a second, so the activity begun next has to wait.
    screens->SwitchGame(GameplayTypeExtended::SHOP, true, nullptr, {});
    const auto ended = Begin(*toMap);
    // Ending the step cancels the wait. Two seconds would be enough for both switches, yet the
    // screen stays on SHOP.
    ended->Finish();
    RunFor(2);
    EXPECT_EQ(screens->current, GameplayTypeExtended::SHOP);

    screens->SwitchGame(GameplayType::MERGE, true, nullptr, {});
    const auto waiting = Begin(*toMap);
    // The running switch ends after 0.5 seconds and the one to MAP takes another 0.5, well within
    // the two seconds.
    RunFor(2);
    EXPECT_EQ(screens->current, GameplayTypeExtended::MAP);
    // The one report is from the second activity; the one ended early made none.
    EXPECT_EQ(_reports, 1);
}

TEST_F(InterfaceActivitiesTest, OverlappingHoldsPutEveryButtonBackAsItWas) {
    SceneObject& interface = SceneObject::Create("Interface");
    interface.AddComponent<UIHierarchy>();
    Button& on = SceneObject::Create("On", &interface).AddComponent<Button>();
    Button& off = SceneObject::Create("Off", &interface).AddComponent<Button>();
    SceneObject& doomed = SceneObject::Create("Doomed", &interface);
    doomed.AddComponent<Button>();
    off.SetEnabled(false);

    const auto settings = New<DisableAllSeletablesActivitySettings>();
    const auto first = Begin(*settings);
    // The second hold begins when the buttons are already off. If it kept its own record of that
    // and put it back last, `on` would end up disabled.
    const auto second = Begin(*settings);
    EXPECT_FALSE(on.Enabled());
    // A change made during the hold does not last: the button goes back to the state it had before
    // the first hold, which was disabled.
    off.SetEnabled(true);
    // A button destroyed during the hold must be passed over when the states are put back.
    doomed.DestroyNow();

    first->Finish();
    second->Finish();
    EXPECT_TRUE(on.Enabled());
    EXPECT_FALSE(off.Enabled());
}

TEST_F(InterfaceActivitiesTest, ScrollAndToggleActivitiesFindTheirControlOrSayWhy) {
    Log::AddEngineTarget();
    Container().Bind<TutorialUITargetsManager>();
    // Three situations are set up: Switch is a target with a toggle, Plain is a target without any
    // control, and Missing, used below, has no target at all. Each failure has its own message.
    const Toggle& toggle = *Spawn("{ components: { Toggle: {}, UITarget: { _tutorialBindingTarget: Target.Switch } } }")
                                .GetComponent<Toggle>();
    Spawn("{ components: { UITarget: { _tutorialBindingTarget: Target.Plain } } }");

    const auto setToggle = [](const char* target) {
        const auto settings = New<SetToggleStateActivitySettings>();
        settings->Target = MultiEnum("Target", target);
        settings->IsOn = true;
        // Returned as the base settings type, so that toggle and scroll cases fit in one table.
        return Ref<TutorialActivitySettings>(settings);
    };
    const auto scroll = [](const char* target) {
        const auto settings = New<ChangeScrollPositionActivitySettings>();
        settings->Target = New<UISingleTargetSettings>();
        settings->Target->Target = MultiEnum("Target", target);
        return Ref<TutorialActivitySettings>(settings);
    };
    const std::vector<std::pair<Ref<TutorialActivitySettings>, std::string>> cases = {
        {setToggle("Missing"), "Cant find target toggle in Lesson"},
        {setToggle("Plain"), "Cant find Toggle in Lesson"},
        {scroll("Missing"), "Cant find target scroll in Lesson"},
        {scroll("Plain"), "Cant find ScrollRect in Lesson"},
        {setToggle("Switch"), ""},
    };
    for (const auto& [settings, error] : cases) {
        SCOPED_TRACE(error);
        // The activity does its work as it begins, so it can be finished at once.
        Begin(*settings)->Finish();
        const auto errors = TakeErrors();
        if (error.empty()) {
            EXPECT_TRUE(errors.empty());
        } else {
            EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr(error)));
        }
    }
    EXPECT_TRUE(toggle.IsOn());
    // None of these activities reports completion, whether it found its control or not.
    EXPECT_EQ(_reports, 0);
}

TEST_F(InterfaceActivitiesTest, HeldScrollsMoveAgainAfterTheStep) {
    SceneObject& interface = SceneObject::Create("Interface");
    interface.AddComponent<UIHierarchy>();
    ScrollView& list = SceneObject::Create("List", &interface).AddComponent<ScrollView>();
    ScrollView& still = SceneObject::Create("Still", &interface).AddComponent<ScrollView>();
    // Disabled before the hold begins, so ending the hold must not switch it on.
    still.SetEnabled(false);

    const auto held = Begin(*New<DisableAllScrollsActivitySettings>());
    EXPECT_FALSE(list.Enabled());
    held->Finish();
    EXPECT_TRUE(list.Enabled());
    EXPECT_FALSE(still.Enabled());
}

}  // namespace Fernhollow
