/*
 * Runs a state machine and its view against a small table of fox states, and reads from the
 * skeleton which animation is on screen. Prepare writes the skeleton, one timeline for each
 * animation and the table; SetUp then boots, spawns the view and joins the two. The tests change
 * the machine or the view, let time pass, and check both the animation shown and how many users
 * each timeline still has.
 */
#include <set>

#include "Core/AnimationStateMachine/BaseAnimationStateAction.h"
#include "Core/AnimationStateMachine/StateMachine.h"
#include "Core/AnimationStateMachine/StateMachineView.h"
#include "Engine/Animation/Skeleton/SkeletonGraphic.h"
#include "Engine/Animation/Timeline/TimelinePlayer.h"
#include "Engine/Reflection/Describe.h"
#include "tests/Subsystem/Support/ServicesTest.h"

namespace Fernhollow {

// Sleep is a valid value but has no entry in the table below, which makes it the unknown state of
// the tests.
enum class FoxState { Idle, Jump, Play, Sleep };
DESCRIBE(FoxState) {
    using enum FoxState;
    type.Value("Idle", Idle).Value("Jump", Jump).Value("Play", Play).Value("Sleep", Sleep);
}

struct FoxSettings final : ModuleSettings {
    IStateMachine::States states;
};
DESCRIBE(FoxSettings) {
    type.Field("states", &FoxSettings::states);
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct StateMachineTest : ServicesTest {
    void Prepare() override {
        AddContent("settings/fox", R"(
__type: SkeletonData
animations: [{ name: idle, length: 1 }, { name: blink, length: 1 }, { name: jump, length: 1 }]
)");
        for (const std::string name : {"idle", "blink", "jump"}) {
            AddContent("settings/" + name, "{ __type: Timeline, tracks: [{ __type: SkeletonTrack, clips: [" +
                                               ("{ __type: SkeletonClip, duration: 1, Animation: " + name) +
                                               " }] }] }");
        }
        // Idle loops and is interrupted by blink after exactly 3 seconds, as both ends of the
        // delay are equal. Jump hands over to Idle when it ends. Play draws one of two animations.
        AddSettings("FoxSettings", R"(
states:
  FoxState.Idle: { __type: SingleAnimationStateAction, animation: idle, loopAnimation: true, inserts: [blink], insertDelay: [3, 3] }
  FoxState.Jump: { __type: SingleAnimationStateAction, animation: jump, nextState: FoxState.Idle }
  FoxState.Play: { __type: RandomAnimationStateAction, animations: [jump, blink], insertDelay: [0, 0] }
)");
    }

    void SetUp() override {
        Boot();
        view = Spawn(R"(
components:
  StateMachineView: { SequencePlayer: ., Skeleton: . }
  TimelinePlayer: {}
  SkeletonGraphic: { data: fox }
)")
                   .GetComponent<StateMachineView>();
        view->SetModel(machine);
        // The view is already attached when the table arrives, so the machine's first state has to
        // reach it from here.
        machine->SetStates(Get<AssetsManager>().RequireModuleSettings<FoxSettings>().states);
    }

    std::string ShownAfter(float seconds) {
        RunFor(seconds);
        return view->Skeleton->GetAnimationState().Current(0)->name;
    }

    // Zero means that the view has released the timeline.
    static int UseCount(const std::string& key) {
        return AssetService::Current().UseCount(AssetLibrary::Current().Load<Timeline>(key));
    }

    Ref<StateMachine> machine = New<StateMachine>(FoxState::Idle);
    Weak<StateMachineView> view;
};

TEST_F(StateMachineTest, OnlyAnotherStateOfTheTableIsAChange) {
    int changes = 0;
    machine->OnStateChanged.Add(this, [&] { ++changes; });
    // The machine is in Idle from its construction, so this is no change.
    machine->SetState(FoxState::Idle);
    machine->SetState(FoxState::Sleep);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("State Sleep not found")));
    // With the table cleared even Jump is unknown, and the state stays as it was.
    machine->Clear();
    machine->SetState(FoxState::Jump);

    EXPECT_EQ(changes, 0);
    EXPECT_EQ(machine->State(), FoxState::Idle);
    // An id also tells enums apart: a value of another enum is not equal.
    EXPECT_NE(machine->State(), Search::ActiveOnly);
    EXPECT_THROW(StateId::Parse("FoxState.Fly"), std::invalid_argument);
}

TEST_F(StateMachineTest, AStateWithASuccessorPlaysOnce) {
    machine->SetState(FoxState::Jump);
    // The jump lasts 1 second: it is still shown at 0.9, and at 1.1 its successor is. The old
    // timeline must be released by then.
    EXPECT_EQ(ShownAfter(0.9f), "jump");
    EXPECT_EQ(ShownAfter(0.2f), "idle");
    EXPECT_EQ(machine->State(), FoxState::Idle);
    EXPECT_EQ(UseCount("jump"), 0);
    EXPECT_EQ(UseCount("idle"), 1);
}

TEST_F(StateMachineTest, AnInsertInterruptsTheLoopAfterEachDelay) {
    // The first blink runs from 3 to 4 seconds. The delay then starts anew, so the next one is due
    // at 7: the checks fall at 2.9, 3.2, 4.2, 6.9 and 7.3.
    EXPECT_EQ(ShownAfter(2.9f), "idle");
    EXPECT_EQ(ShownAfter(0.3f), "blink");
    EXPECT_EQ(ShownAfter(1), "idle");
    EXPECT_EQ(UseCount("blink"), 0);
    EXPECT_EQ(ShownAfter(2.7f), "idle");
    EXPECT_EQ(ShownAfter(0.4f), "blink");

    view->GetObject().Destroy();
    // Longer than the delay, so an insert still pending after the destruction would show in the
    // counts.
    RunFor(5);
    EXPECT_EQ(UseCount("blink") + UseCount("idle"), 0);
}

TEST_F(StateMachineTest, ARandomStateDrawsEachTimeThatItIsShown) {
    machine->SetState(FoxState::Play);
    std::set<std::string> shown;
    // With even odds, twelve independent draws all come out the same about once in 2048 runs.
    for (int i = 0; i < 12; ++i) {
        view->RefreshState();
        shown.insert(ShownAfter(0.1f));
    }
    EXPECT_THAT(shown, ElementsAre("blink", "jump"));
}

TEST_F(StateMachineTest, AHiddenViewWaitsAndOneWithoutAMachineShowsNothing) {
    view->SetEnabled(false);
    // The delay of 3 seconds would have passed by now in an enabled view.
    RunFor(4);
    EXPECT_EQ(UseCount("blink"), 0);
    // The machine changes while the view is disabled; the view catches up when it is enabled
    // again.
    machine->SetState(FoxState::Jump);
    EXPECT_FALSE(view->SequencePlayer->IsPlaying());
    view->SetEnabled(true);
    EXPECT_EQ(ShownAfter(0.1f), "jump");

    view->SetModel(nullptr);
    machine->SetState(FoxState::Idle);
    EXPECT_FALSE(view->SequencePlayer->IsPlaying());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("_stateMachine is null, model: ")));
}

}  // namespace
}  // namespace Fernhollow
