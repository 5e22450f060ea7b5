/*
 * Follows a pet through its excited, magical and sleeping states and the rewards its owner gets
 * for touching it. The managers hold the lasting state and the clock drives it, while each touch
 * runs on an animation machine made for that moment, so a test says which state the pet is seen
 * in. Later tests restart the game between steps to see what is kept, and the last ones check the
 * triggers, the preview model and the gesture zone on their own.
 */
#include "Core/AnimationStateMachine/BaseAnimationStateAction.h"
#include "Core/AnimationStateMachine/StateMachine.h"
#include "Core/Pets/Interaction/PetInteractionModel.h"
#include "Core/Pets/Interaction/PetInteractionModelAlwaysOn.h"
#include "Core/Pets/Interaction/PetInteractionZone.h"
#include "Core/Pets/States/MagicalTimerModel.h"
#include "Core/Pets/Triggers/PetDemandStateTrigger.h"
#include "Core/Pets/Triggers/PetExcitedStateTrigger.h"
#include "Core/Pets/Triggers/PetMagicalStateTrigger.h"
#include "Core/Pets/Triggers/PetSleepStateTrigger.h"
#include "Modules/Tools/Commands/ICommandLocator.h"
#include "tests/Core/Pets/Support/PetsTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class PetStatesTest : public PetsTest {
protected:
    // Gives every state from zero up to Tap an action, so a machine can be moved to any of them.
    // It relies on the enum running without gaps and ending at Tap; a state added behind Tap would
    // have no action here.
    static Ref<StateMachine> MachineIn(PetStates state) {
        IStateMachine::States states;
        for (int each = 0; each <= static_cast<int>(PetStates::Tap); ++each) {
            states.Add(static_cast<PetStates>(each), New<SingleAnimationStateAction>());
        }
        const auto machine = New<StateMachine>(state);
        machine->SetStates(states);
        return machine;
    }

    /// Taps the fox while it is seen in this state, and gives the state that it is seen in afterwards.
    StateId Touch(PetStates shown) {
        // Machine and model are new for each touch, so only what the managers remember, such as
        // readiness, carries over to the next one.
        const auto machine = MachineIn(shown);
        const auto model =
            New<PetInteractionModel>(*machine, Interactions(), Get<AssetsManager>(), Excitement(), Magic(), Sleep());
        model->SetPet(&PetOf());
        model->OnRewardReceived.Add(this, [this] { ++rewardsShown; });
        model->RunInteraction(PetInteractionType::Tap);
        return machine->State();
    }

    bool IsReady() { return Interactions().IsPetReadyToInteraction("fox"); }
    // The full length of the current wait, not the time left. It needs a saved timer: value()
    // throws when the pet has none.
    double MagicWait() { return TimeSpan{Magic().GetTimerSave("fox").value().durationTicks}.TotalSeconds(); }

    // Adds up over all touches of a test, because each new model reports to the same counter.
    int rewardsShown = 0;
};

TEST_F(PetStatesTest, LeftAloneAPetTurnsMagicalThenSleepsAndEachTouchPaysOnce) {
    Begin();
    Adopt();
    const auto countdown = New<MagicalTimerModel>(Magic(), Sleep());
    countdown->SetPet(&PetOf());
    EXPECT_EQ(countdown->TimerModel().Time(), "00:20");
    EXPECT_EQ(Touch(PetStates::HappyIdle), PetStates::Tap);
    // A pet seen waking up does not react to the tap and stays in its state.
    EXPECT_EQ(Touch(PetStates::Wakeup), PetStates::Wakeup);
    EXPECT_FALSE(IsReady());

    Excitement().AddPetID("fox");
    // The waits grow from 20 to 40 seconds and then stay at the last length. Each round goes one
    // second past the wait, finds the pet magical and ready, and uses the readiness up with one
    // touch.
    for (const int wait : {20, 40, 40}) {
        EXPECT_EQ(MagicWait(), wait);
        Pass(static_cast<float>(wait) + 1);
        EXPECT_EQ(countdown->State(), MagicalTimerState::Active);
        EXPECT_FALSE(Excitement().IsStateActive("fox"));
        EXPECT_TRUE(IsReady());
        Touch(PetStates::Magical);
        EXPECT_FALSE(IsReady());
    }
    // The 6 coins of the start and 30 for the three magical touches; the earlier taps paid
    // nothing.
    EXPECT_EQ(Balance(Coins), 6 + 30);

    // This one jump passes both the magical wait of 40 seconds and the time after which the pet
    // sleeps. Sleep wins, and clears the magical state together with its timer.
    Pass(101);
    EXPECT_EQ(countdown->State(), MagicalTimerState::Idle_sleep);
    EXPECT_FALSE(Magic().IsStateActive("fox"));
    EXPECT_FALSE(Magic().GetTimerSave("fox"));
    Touch(PetStates::Sleep);
    // Touching the sleeping pet pays 100 more and starts the magical waits over at 20 seconds,
    // which makes four rewards shown in all.
    EXPECT_EQ(Balance(Coins), 6 + 30 + 100);
    EXPECT_FALSE(IsReady());
    EXPECT_TRUE(countdown->ShowTimer());
    EXPECT_EQ(MagicWait(), 20);
    EXPECT_EQ(rewardsShown, 4);
}

TEST_F(PetStatesTest, AHungryPetStaysAwake) {
    Begin();
    Adopt();
    // The low food is what keeps the fox awake: after the same 101 seconds without it, the other
    // tests find the fox asleep.
    Food().SetPoints(5);
    Pass(101);
    EXPECT_FALSE(Sleep().IsStateActive("fox"));
}

TEST_F(PetStatesTest, StatesAndReadinessSurviveARestart) {
    Begin();
    Adopt();
    Excitement().AddPetID("fox");
    // The readiness that came with the excitement must come back from the save, before any touch.
    Reload();
    EXPECT_TRUE(IsReady());
    EXPECT_EQ(ReadSave("PetsSleepSaveData"), "") << "it waits for the first touch";

    Touch(PetStates::Excited);
    // This sleep follows a touch, so unlike an untouched one it is written and outlasts the
    // restart.
    Pass(101);
    Reload();
    EXPECT_TRUE(Sleep().IsStateActive("fox"));
    EXPECT_TRUE(IsReady());

    // Taking the pet out of its slot ends the sleep too.
    Homes().RemovePetFromSlot("fox");
    EXPECT_FALSE(Sleep().IsStateActive("fox"));
}

TEST_F(PetStatesTest, APetThatFellAsleepUntouchedWakesWithAMagicalTimerAfterARestart) {
    Begin();
    Adopt();
    Pass(101);
    ASSERT_TRUE(Sleep().IsStateActive("fox"));
    Reload();
    EXPECT_FALSE(Sleep().IsStateActive("fox")) << "its sleep was never written";
    // With no sleep to restore, the pet starts again at the first magical wait, which 21 seconds
    // are enough to finish.
    EXPECT_EQ(MagicWait(), 20);
    Pass(21);
    EXPECT_TRUE(Magic().IsStateActive("fox"));
}

TEST_F(PetStatesTest, ARestartLeavesARunningMagicalTimerAsItWas) {
    Begin();
    Adopt();
    Pass(21);
    Touch(PetStates::Magical);
    ASSERT_EQ(MagicWait(), 40);
    // Of the 40 seconds, 30 pass before the restart and 5 during it, so the state is not due yet.
    // The 6 that follow make 41 and bring it on.
    Pass(30);
    Reload(5);
    EXPECT_EQ(MagicWait(), 40) << "not started over";
    EXPECT_FALSE(Magic().IsStateActive("fox"));
    Pass(6);
    EXPECT_TRUE(Magic().IsStateActive("fox")) << "the time before the restart and away counts";
}

TEST_F(PetStatesTest, ARefusedRewardIsNotShownButTheTouchCounts) {
    Begin();
    Adopt();
    Food().SetPoints(45);
    Excitement().AddPetID("fox");
    // The reward is turned down with one error, so the crystals stay at 95 and no reward is
    // announced. The readiness is spent all the same, so the touch cannot be repeated for another
    // try.
    Touch(PetStates::Excited);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_EQ(rewardsShown, 0);
    EXPECT_EQ(Balance(Crystals), 95);
    EXPECT_FALSE(IsReady());
}

TEST_F(PetStatesTest, ANegativeTimerIndexBeginsWithTheFirstDuration) {
    // The index lies before the first duration. Loading reports it once and goes on from the start
    // of the list, so the wait is 20 seconds.
    WriteSave("PetsMagicalStateSaveData", R"({"DataByPetID": {"fox": {"TimerIndex": -4}}})");
    Begin();
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    Adopt();
    EXPECT_EQ(MagicWait(), 20);
}

TEST_F(PetStatesTest, TriggersShowAStateAndThenItsEndingOnTheLatestMachine) {
    Begin();
    Pet& fox = Adopt();
    Adopt("owl", "nest");
    // Takes any trigger through one round. The owl's change must go unnoticed, the fox's must show
    // the state, and switching it off must show the ending, which gives exactly two changes.
    const auto check = [&](IPetStateTrigger& trigger, PetStates state, PetStates ending, auto setActive) {
        int changes = 0;
        trigger.OnChange.Add(this, [&] { ++changes; });
        trigger.Init(&fox, MachineIn(PetStates::HappyIdle));
        setActive("owl", true);
        EXPECT_EQ(trigger.GetState(), std::nullopt);
        setActive("fox", true);
        EXPECT_EQ(trigger.GetState(), state);
        // The second Init hands over a machine that already shows the state, while the first one
        // still stands in HappyIdle. The ending must be judged by the newer machine.
        trigger.Init(&fox, MachineIn(state));
        setActive("fox", false);
        EXPECT_EQ(trigger.GetState(), ending);
        EXPECT_EQ(changes, 2);
        // The listener refers to the local counter, so it has to go before the lambda returns.
        trigger.OnChange.Clear();
    };
    check(*New<PetSleepStateTrigger>(Sleep()), PetStates::Sleep, PetStates::Wakeup,
          [&](const char* id, bool on) { Sleep().SetIsPetSleeping(id, on); });
    check(*New<PetMagicalStateTrigger>(Magic()), PetStates::Magical, PetStates::MagicalCast,
          [&](const char* id, bool on) { Magic().SetPetState(id, on); });
    check(*New<PetExcitedStateTrigger>(Excitement(), Get<ICommandLocator>()), PetStates::Excited,
          PetStates::Interaction1,
          [&](const char* id, bool on) { on ? Excitement().AddPetID(id) : Excitement().RemovePetID(id); });
}

TEST_F(PetStatesTest, TheIdleFollowsTheLowestDemandAfterAnEvolution) {
    Begin();
    Pet& fox = Adopt();
    const auto trigger = New<PetDemandStateTrigger>();
    // The demand trigger gets no machine, as it judges by the pet's demands alone.
    trigger->Init(&fox, nullptr);
    Ripen(fox);
    fox.Evolve();
    std::vector<std::optional<PetStates>> idles;
    // Listening starts after the evolution, but Init came before it, so the trigger has to notice
    // the demand that evolving adds. High food alone still gives NeutralIdle because play is
    // lower, raising play gives HappyIdle, and food at 1 gives SadIdle.
    trigger->OnChange.Add(this, [&] { idles.push_back(trigger->GetState()); });
    Food().SetPoints(45);
    Pets().AddDemandPoints("fox", "play", 25, false);
    Food().SetPoints(1);
    EXPECT_THAT(idles, ElementsAre(PetStates::NeutralIdle, PetStates::HappyIdle, PetStates::SadIdle));
}

TEST_F(PetStatesTest, APreviewReactsToGesturesOnly) {
    Begin();
    const auto machine = MachineIn(PetStates::HappyIdle);
    // The preview is built without a pet or any of the pet managers. An empty gesture leaves the
    // machine alone, and Hold moves it.
    const auto model = New<PetInteractionModelAlwaysOn>(*machine, Get<AssetsManager>());
    model->RunInteraction(MultiEnum::EMPTY);
    EXPECT_EQ(machine->State(), PetStates::HappyIdle);
    model->RunInteraction(PetInteractionType::Hold);
    EXPECT_EQ(machine->State(), PetStates::Interaction1);
}

TEST_F(PetStatesTest, AZoneTellsTapsHoldsAndDragsApart) {
    auto& zone = SceneObject::Create("Zone").AddComponent<PetInteractionZone>();
    Names gestures;
    zone.OnTap.Add(this, [&] { gestures.emplace_back("tap"); });
    zone.OnHold.Add(this, [&] { gestures.emplace_back("hold"); });
    zone.OnDragged.Add(this, [&] { gestures.emplace_back("drag"); });
    // Moves the pointer out and back to zero before the time runs, so a drag cannot be told by
    // where the pointer ends up.
    const auto stroke = [&](float reach, float seconds, bool interrupted = false) {
        PointerEvent event;
        zone.OnPointerDown(event);
        for (const float x : {reach, 0.0f}) {
            event.position.x = x;
            zone.OnDrag(event);
        }
        RunFor(seconds);
        event.interrupted = interrupted;
        zone.OnPointerUp(event);
        // The pause after release keeps anything still pending from running into the next stroke.
        RunFor(2);
    };
    // At 1.6 seconds the stroke is a tap however far it went. At 1.8 seconds the reach decides: 40
    // is a hold and 60 a drag. The interrupted press reports nothing, so four strokes give three
    // gestures.
    stroke(500, 1.6f);
    stroke(40, 1.8f);
    stroke(60, 1.8f);
    stroke(0, 0.1f, true);
    EXPECT_THAT(gestures, ElementsAre("tap", "hold", "drag"));
}

}  // namespace

}  // namespace Fernhollow
