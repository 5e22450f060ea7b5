/*
 * Runs the pet tutorials in two ways. The first test plays the real lesson with random input and a
 * restart in its midst. The others start single tutorial activities and conditions from settings
 * built in code, then touch pets, spend time or change managers, and compare the results.
 * Activities report through a completion counter shared by the fixture, and its destructor fails a
 * test that leaves unexpected errors behind.
 */
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/RoomsCustomizationsManager.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Core/Pets/Interaction/PetsInteractionManager.h"
#include "Core/Pets/PetsManager.h"
#include "Core/Slots/SlotsManager.h"
#include "Game/PetTutorials/Activities/PausePetStatusWidgetActivity.h"
#include "Game/PetTutorials/Activities/PetInteractionActivities.h"
#include "Game/PetTutorials/Activities/PetSetupActivities.h"
#include "Game/PetTutorials/Activities/WaitWhileEvolutionEffectCompletedActivity.h"
#include "Game/PetTutorials/Conditions/CurrentRoomConditions.h"
#include "Game/PetTutorials/Conditions/PetCareConditions.h"
#include "Game/PetTutorials/Conditions/PetCollectionConditions.h"
#include "Game/PetTutorials/Conditions/PetGrowthConditions.h"
#include "Game/Pets/Screen/PetsViewMediator.h"
#include "General/Quests/QuestsManager.h"
#include "General/Tutorials/TutorialsManager.h"
#include "Prestige/PrestigeRewardsManager.h"
#include "Submodule/Pets.Quests/PetsQuestsSource.h"
#include "Subsystem/Save/SaveManager.h"
#include "tests/Play/Support/PlayTest.h"
#include "tools/drive/Game/Play/Playthrough.h"
#include "tools/drive/Game/Pupil.h"

namespace Fernhollow {
namespace {

using testing::SizeIs;

class PetLessons : public PlayTest {
protected:
    PetLessons() { options.sandbox = true; }

    /// The pets' wishes report every order of the village, and the evolution panel a bar that ends without a gift.
    ~PetLessons() override {
        // Runs after each test body, so an error a test provokes on purpose must be taken in that
        // body. Only the two messages filtered below are tolerated here.
        Names errors = TakeErrors();
        std::erase_if(errors, [](const std::string& error) {
            return error.find("pet id for quest") != std::string::npos || error.find("MaxRange") != std::string::npos;
        });
        EXPECT_EQ(errors, Names{});
    }

    void PlayUpToTheLesson() {
        withTutorials = true;
        Start();
        for (int move = 0; State().tutorial != "Tutorial/FirstPet"; ++move) {
            // The bound turns a tutorial that never arrives into a failure. ASSERT_LT returns
            // without a value, so this helper has to be void.
            ASSERT_LT(move, 500);
            New<Drive::Playthrough>(Player())->Move();
        }
    }

    // Starts the game and opens the pets' screen, which the conditions about the current room and
    // slot depend on.
    void Visit() {
        Start();
        Run("wait 0.5\ntap name:PetsButton\nwait 1");
    }
    void Adopt() {
        Begin(*AboutMossling<AddPetActivitySettings>());
        Run("wait 1");
    }

    // Works for settings that have a PetID, whether they describe an activity or a condition. The
    // other fields keep their defaults unless the caller sets them.
    template <class Settings>
    static Ref<Settings> AboutMossling() {
        const auto settings = New<Settings>();
        settings->PetID = IDBinding("mossling");
        return settings;
    }
    template <class Settings>
    static Ref<Settings> TouchingMossling() {
        const auto target = New<UISingleTargetSettings>();
        target->Target = MultiEnum("TutorialTarget", "Pet");
        const auto settings = AboutMossling<Settings>();
        settings->TargetSettings = target;
        return settings;
    }
    // Creates the behaviour through the game's own factory and starts it. Each completion adds one
    // to the shared counter, so checks later in a test see the running total. Callers keep the
    // result when they have to finish the activity themselves.
    Ref<TutorialActivityBehaviour> Begin(const TutorialActivitySettings& settings) {
        const auto activity =
            Get<TutorialActivityBehaviour::Factory>().Create(settings, "Step", [this] { ++completions; });
        activity->Begin();
        return activity;
    }
    // Builds a new condition for each question, so the answer reflects the state at that moment
    // and nothing remembered from an earlier check.
    static bool Holds(ConditionSettings* settings) {
        return Get<ConditionBehaviour::Factory>().Create(*settings)->Check();
    }
    static Pet& Mossling() { return *Get<PetsManager>().GetPetByID("mossling"); }

    int completions = 0;
};

TEST_F(PetLessons, TheFirstPetComesOnceWhateverInterruptsItsLesson) {
    PlayUpToTheLesson();
    // Three guided steps are enough to receive the pet but not to end the lesson. After the
    // restart the pet must be gone, since the lesson will hand it out again.
    for (int move = 0; move < 3; ++move) Drive::FollowTheHand(Player());
    ASSERT_THAT(Get<PetsManager>().Pets(), SizeIs(1));
    Restart();
    EXPECT_THAT(Get<PetsManager>().Pets(), SizeIs(0));

    New<Drive::Playthrough>(Player())->Move();
    for (int move = 0; !Get<TutorialsManager>().IsChainCompleted("Tutorial/FirstPet"); ++move) {
        ASSERT_LT(move, 200);
        if (State().tutorial) Run("monkey 5");
        // The tutorial state is read again because the random input may just have ended the
        // lesson. Without a tutorial, an ordinary move brings the game on.
        State().tutorial ? Drive::FollowTheHand(Player()) : New<Drive::Playthrough>(Player())->Move();
    }
    Run("play tutorial");
    // A lesson that ends must release its lock on the save. The restart below then shows that
    // exactly one pet was kept.
    EXPECT_FALSE(Get<SaveManager>().IsLocked());
    Restart();
    EXPECT_THAT(Get<PetsManager>().Pets(), SizeIs(1));
    EXPECT_THAT(Get<SlotsManager>().VisibleSlots(), SizeIs(1));
}

TEST_F(PetLessons, APetOrARoomThatIsOwnedIsNotGivenAgain) {
    Visit();
    EXPECT_TRUE(Holds(New<IsCurrentSlotFreeConditionSettings>()));
    const auto room = New<AddSlotActivitySettings>();
    room->SlotID = IDBinding("room_moss");
    Begin(*room);
    Adopt();
    // The second adoption finds the pet already there and must change nothing, just as adding the
    // owned room did.
    Adopt();
    EXPECT_THAT(Get<SlotsManager>().VisibleSlots(), SizeIs(1));
    EXPECT_THAT(Get<PetsManager>().Pets(), SizeIs(1));
    EXPECT_FALSE(Holds(New<IsCurrentSlotFreeConditionSettings>()));

    Get<PetsManager>().GrownPet("mossling");
    // A grown pet in the collection has left the list of pets, yet it still counts as owned, so
    // adopting it again must not bring it back.
    Get<PetsViewMediator>().MovePetToCollection(Mossling());
    Adopt();
    EXPECT_THAT(Get<PetsManager>().Pets(), SizeIs(0));
}

TEST_F(PetLessons, OnlyATouchOfTheNamedPetEndsTheWaitForOne) {
    Visit();
    Adopt();
    const auto tap = TouchingMossling<PetInteractionTapActivitySettings>();
    auto& interactions = Get<PetsInteractionManager>();
    // Without EndOnFirstInteraction neither the touch nor Finish may count as completion. The zero
    // checked further down covers this activity as well as the touch of the wrong pet.
    auto activity = Begin(*tap);
    interactions.OnInteracted("mossling");
    activity->Finish();

    tap->EndOnFirstInteraction = true;
    activity = Begin(*tap);
    interactions.OnInteracted("emberkit");
    EXPECT_EQ(completions, 0);
    interactions.OnInteracted("mossling");
    EXPECT_EQ(completions, 1);
    activity->Finish();

    const auto stroke = TouchingMossling<PetInteractionDragActivitySettings>();
    // With no drag targets set, the activity reports an error and completes at once, raising the
    // count from 1 to 2. The error is taken below so that the destructor does not fail the test.
    Begin(*stroke)->Finish();
    EXPECT_EQ(completions, 2);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Cant find target in Step")));

    // With both ends of the drag set, beginning no longer completes the activity, and the count
    // stays at 2 until the pet is touched.
    stroke->DragStartTarget = stroke->DragEndTarget = stroke->SingleTarget()->Target;
    activity = Begin(*stroke);
    EXPECT_EQ(completions, 2);
    interactions.OnInteracted("mossling");
    EXPECT_EQ(completions, 3);
}

TEST_F(PetLessons, ThePetsStatusStaysUntilTheOverlayIsClicked) {
    Start();
    Run("wait 0.5");
    Adopt();
    const auto pause = New<PausePetStatusWidgetActivitySettings>();
    pause->WidgetTarget = MultiEnum("TutorialTarget", "PetStatus");
    const auto activity = Begin(*pause);
    // Completing a wish brings up the pet's status card. Five seconds later it must still be
    // there, because the activity holds it.
    Get<QuestsManager>().TryCompleteQuest(*Get<PetsQuestsSource>().Quests().front(), "Test", true);
    Run("wait 5");
    EXPECT_NO_THROW(Player().LocateEvenIfCovered("name:PetStatus/Card"));
    EXPECT_EQ(completions, 0);

    // The click only reports completion. The card goes away after the activity is finished and the
    // game has run on.
    Get<ITutorialViewController>().OnClickPerformed();
    EXPECT_EQ(completions, 1);
    activity->Finish();
    Run("wait 1");
    EXPECT_ANY_THROW(Player().LocateEvenIfCovered("name:PetStatus/Card"));
}

TEST_F(PetLessons, ConditionsFollowAPetFromItsWishToItsEvolution) {
    Visit();
    const auto level = AboutMossling<PetLevelConditionSettings>();
    const auto firstGift = AboutMossling<PetGiftIndexConditionSettings>();
    const auto giftReady = AboutMossling<PetGiftReadyConditionSettings>();
    const auto ripe = AboutMossling<PetReadyToEvoluteConditionSettings>();
    const auto wish = AboutMossling<PetQuestReadyConditionSettings>();
    wish->QuestID = "mossling_wish_1";
    // The answers come in this order: level, first gift, gift ready, ready to evolve. Before the
    // adoption each is false, so asking about a pet the player does not have is allowed.
    const auto answers = [&] { return std::vector{Holds(level), Holds(firstGift), Holds(giftReady), Holds(ripe)}; };
    EXPECT_EQ(answers(), (std::vector{false, false, false, false}));
    EXPECT_FALSE(Holds(wish));

    Adopt();
    Put("flower_2", {3, 4});
    Run("wait 0.5");
    EXPECT_TRUE(Holds(wish));
    EXPECT_EQ(answers(), (std::vector{true, true, false, false}));
    // At 100 points the gift is ready. Taking it moves the pet past its first gift and makes it
    // ready to evolve, which flips the last three answers.
    Mossling().Evolution().SetPoints(100);
    EXPECT_EQ(answers(), (std::vector{true, true, true, false}));
    Get<PetsManager>().GetRewards(Mossling());
    EXPECT_EQ(answers(), (std::vector{true, false, false, true}));

    SetBalance(GameResourceType::Coins, 1000);
    // The wait begins before the evolution so that it can see the effect end. The count must still
    // be 0 right after PetEvolve and reach 1 while the effect plays out.
    const auto waiting = Begin(*New<WaitWhileEvolutionEffectCompletedActivitySettings>());
    Get<PetsViewMediator>().PetEvolve(Mossling(), 0);
    EXPECT_EQ(completions, 0);
    Run("wait 2");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Holds(level));
}

TEST_F(PetLessons, ALessonCanSetAWishAndThePrestigeRewardsAndAskAboutBelongings) {
    Visit();
    Adopt();
    const auto change = AboutMossling<ChangePetQuestActivitySettings>();
    change->QuestItems = {New<MergeItemQuestElement>(*EntityModel::ByName().At("flower_7"), 1)};
    Begin(*change);
    EXPECT_EQ(Get<PetsQuestsSource>().TryGetQuestsForPet("mossling")->back()->RequiresItems(), "flower_7");

    const auto rewards = New<SetPrestigeRewardsActivitySettings>();
    // Going from 3 to 0 shows that the activity can also take rewards away, and that the condition
    // follows the count both ways.
    for (const int count : {3, 0}) {
        rewards->MaxCount = count;
        Begin(*rewards);
        EXPECT_EQ(Get<PrestigeRewardsManager>().RewardsCount(), count);
        EXPECT_EQ(Holds(New<HasPrestigeRewardConditionSettings>()), count > 0);
    }

    EXPECT_TRUE(Holds(New<NotHaveCustomizationsConditionSettings>()));
    EXPECT_FALSE(Holds(New<CurrentSlotHaveCustomizationsConditionSettings>()));
    // One item for the pet and one for the room turn both answers around. The two conditions are
    // opposites in each of these states.
    Get<PetsCustomizationsManager>().GiveItem("hat_acorn");
    Get<RoomsCustomizationsManager>().GiveItem("rug_straw");
    EXPECT_FALSE(Holds(New<NotHaveCustomizationsConditionSettings>()));
    EXPECT_TRUE(Holds(New<CurrentSlotHaveCustomizationsConditionSettings>()));
}

}  // namespace
}  // namespace Fernhollow
