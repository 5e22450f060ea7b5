/*
 * Runs tutorial activities and conditions inside a started game. A test builds a chain of steps in
 * code, installs it as the sole chain, starts it, and plays on through scripted input or direct
 * manager calls. Completion is looked up by chain ID. A step can end while other activities in it
 * are still waiting, which is why an any-tap activity can stand beside the one under test. The
 * board lessons form a table of items and moves that share one loop, which also checks that the
 * board is free again afterwards.
 */
#include "Core/Dialogs/DialogQuestElement.h"
#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Generators/GeneratorBehaviour.h"
#include "Core/Merge/Generators/MergeItemSpawnerCooldownBehaviour.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/MergeCoreManager.h"
#include "Core/Merge/Rewards/RewardsQueueManager.h"
#include "Core/Merge/Selection/MergeScreenModel.h"
#include "Game/Buildings/BuildingsManager.h"
#include "Game/Rewards/RewardsManager.h"
#include "Game/Settings/SettingsWindow.h"
#include "Game/Tutorials/Activities/ScreenActivities.h"
#include "Game/Tutorials/Activities/UnlockSaveActivity.h"
#include "Game/Tutorials/Activities/WaitWhileDialogCompletedActivity.h"
#include "Game/Tutorials/Activities/WindowActivities.h"
#include "Game/Tutorials/Conditions/BuildingCanUpgradeCondition.h"
#include "Game/Tutorials/Conditions/NotEnoughtEnergyCondition.h"
#include "Game/Tutorials/Conditions/NotShowedAnyWindowCondition.h"
#include "General/Entities/EntityInstance.h"
#include "General/Entities/EntityModel.h"
#include "General/Tutorials/Activities/TutorialViewActivitySettings.h"
#include "General/Tutorials/Conditions/TutorialCompleteCondition.h"
#include "General/Tutorials/TutorialTriggerType.h"
#include "General/Tutorials/TutorialsManager.h"
#include "General/Tutorials/TutorialsSettings.h"
#include "Submodule/MergeTutorial/Activities/BlockerActivities.h"
#include "Submodule/MergeTutorial/Activities/MergingActivities.h"
#include "Submodule/MergeTutorial/Activities/PointAtItemActivities.h"
#include "Submodule/MergeTutorial/Activities/SelectMergeItemActivity.h"
#include "Submodule/MergeTutorial/Activities/SpawnerCooldownActivity.h"
#include "Submodule/MergeTutorial/Activities/SupplyActivities.h"
#include "Submodule/MergeTutorial/Activities/TapItemActivities.h"
#include "Submodule/MergeTutorial/Conditions/HasBlockersOnBoardCondition.h"
#include "Submodule/MergeTutorial/Conditions/HasCollectablesOnBoardCondition.h"
#include "Submodule/MergeTutorial/Conditions/HasEnergyContainersOnBoardCondition.h"
#include "Submodule/MergeTutorial/Conditions/HasItemInInboxCondition.h"
#include "Submodule/MergeTutorial/Conditions/HasNoSpaceOnBoardCondition.h"
#include "Submodule/MergeView/Input/MergeDragController.h"
#include "Submodule/MergeView/MergeWindowType.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Game/IGameStateController.h"
#include "Subsystem/Save/SaveManager.h"
#include "Subsystem/UI/HUD/HUDManager.h"
#include "Subsystem/UI/UIManager.h"
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {

namespace {

/// Activities and conditions that need the whole game around them.
class LessonActivitiesTest : public PlayTest {
protected:
    void SetUp() override {
        Start();
        Run("wait 1");
    }

    /// Starts a lesson of one step, which waits for any tap while the activity runs.
    static void Teach(TutorialActivitySettings& activity) { TeachSteps("Lesson", {{AnyTap(), activity}}); }

    // Holds a step open until the player taps. Taps in the first 0.4 seconds do not count, so
    // tests that end a step this way wait longer than that first.
    static Ref<TutorialViewActivitySettings> AnyTap() {
        const auto anyTap = New<TutorialViewActivitySettings>();
        anyTap->ContinueByAnyClick = true;
        anyTap->IgnoreInitialClickTime = 0.4f;
        return anyTap;
    }

    /// Starts a lesson of these steps, each a list of activities. Every lesson of a test needs an ID of its own.
    static void TeachSteps(const std::string& id,
                           const std::vector<std::vector<Ref<TutorialActivitySettings>>>& steps) {
        const auto chain = New<TutorialChainSettings>();
        chain->ID = id;
        for (const auto& activities : steps) {
            chain->Steps.push_back(New<TutorialStepSettings>());
            chain->Steps.back()->Activities = activities;
        }
        // Replaces the whole chain list, which leaves this lesson as the one that can start. The
        // list goes in before Load and the start comes last, as each call builds on the one
        // before.
        Get<AssetsManager>().RequireModuleSettings<TutorialsSettings>().Chains = {chain};
        Get<TutorialsManager>().Load();
        Get<TutorialsManager>().TryStartTutorial(TutorialTriggerType::Any);
    }
    // Completion is kept by ID, so with a reused ID this could be true from the earlier lesson.
    static bool Taught(const std::string& id) { return Get<TutorialsManager>().IsChainCompleted(id); }

    /// Empties a basket in the fourth cell of the fourth row, and teaches at it while it recharges.
    EntityInstance& TeachAtAnEmptyBasket() {
        EntityInstance& basket = Put("basket_2", {3, 3});
        // With a single charge, the taps spend the last one and start the recharge. The lesson is
        // taught after that, so it finds a generator that is already waiting.
        basket.GetBaseBehaviour<GeneratorBehaviour>()->Amount = 1;
        Run("wait 0.5\ntap cell:3,3\ntap cell:3,3");
        Teach(*New<SpawnerCooldownActivitySettings>());
        Run("wait 1");
        return basket;
    }
};

// Opening the bag changes the HUD state, which the end of the lesson has to undo along with
// closing the window. The clock goes back an hour while the lesson runs, so a delay measured in
// clock time would seem not to have passed; the tap must count regardless.
TEST_F(LessonActivitiesTest, ClosingTheWindowsBringsTheHUDBackEvenWithTheClockSetBack) {
    const HUDType onTheBoard = Get<HUDManager>().CurrentHudState;
    Run("tap name:BagButton\nwait 1");
    ASSERT_NE(Get<HUDManager>().CurrentHudState, onTheBoard);

    Teach(*New<CloseAllWindowOnEndActivitySettings>());
    Run("clock -3600\nwait 1\ntap at:540,960");
    EXPECT_THAT(State().windows, testing::IsEmpty());
    EXPECT_EQ(Get<HUDManager>().CurrentHudState, onTheBoard);
}

TEST_F(LessonActivitiesTest, LosingARechargingGeneratorEndsItsLessonAndGivesTheBoardBack) {
    EntityInstance& basket = TeachAtAnEmptyBasket();
    ASSERT_TRUE(State().tutorial);

    // With the generator gone its timer can no longer end, so the loss itself has to end the
    // lesson. The drag then checks that the board takes input again.
    Get<ItemsManager>().DestroyItem(basket, "Test");
    Run("wait 1\ndrag cell:2,4 cell:3,4");
    EXPECT_FALSE(State().tutorial);
    EXPECT_EQ(NameAt({3, 4}), "flower_2");
}

TEST_F(LessonActivitiesTest, ARechargingGeneratorsLessonEndsWithItsTimer) {
    EntityInstance& basket = TeachAtAnEmptyBasket();
    ASSERT_TRUE(State().tutorial);

    basket.GetBehaviour<MergeItemSpawnerCooldownBehaviour>()->SkipTimer();
    Run("wait 0.5");
    EXPECT_FALSE(Get<TutorialsManager>().IsActiveTutorial());
    Run("drag cell:2,4 cell:3,4");
    EXPECT_EQ(NameAt({3, 4}), "flower_2");
}

TEST_F(LessonActivitiesTest, ARechargeThatEndsAfterTheGeneratorListensAgainStillEndsItsLesson) {
    // The first step gives nothing, so the generator starts the next on the same timer and hears its end after the
    // lesson does.
    auto& steps = EntityModel::ByName().At("basket_2")->GetSettings<MergeItemSpawnerCooldownSettings>()->spawnSteps;
    // These settings belong to the model and not to one basket, so they are changed before the
    // basket is put down. The first 30 seconds add nothing, the next 30 add 10.
    steps = {{.cooldown = 30}, {.cooldown = 30, .addAmount = 10}};
    EntityInstance& basket = TeachAtAnEmptyBasket();
    ASSERT_TRUE(State().tutorial);

    // One second past the first cooldown the basket is still empty, so the lesson has to go on.
    // The second jump passes the cooldown that adds 10, and with charges in the basket the lesson
    // ends.
    Run("clock +31\nwait 1");
    EXPECT_TRUE(State().tutorial);
    Run("clock +31\nwait 1");
    EXPECT_EQ(basket.GetBaseBehaviour<GeneratorBehaviour>()->Amount, 10);
    EXPECT_FALSE(State().tutorial);
    Run("drag cell:2,4 cell:3,4");
    EXPECT_EQ(NameAt({3, 4}), "flower_2");
}

TEST_F(LessonActivitiesTest, AFinishedBuildingCannotBeUpgraded) {
    // The condition is created once and asked three times, so each answer has to come from the
    // state at that moment: no before the coins arrive, yes with 1000, and no again once
    // TryUpgrade stops succeeding.
    const auto settings = New<BuildingCanUpgradeConditionSettings>();
    settings->BuildingID = IDBinding("Building/01_Truck");
    const auto canUpgrade = Get<ConditionBehaviour::Factory>().Create(*settings);
    EXPECT_FALSE(canUpgrade->Check());

    SetBalance(GameResourceType::Coins, 1000);
    EXPECT_TRUE(canUpgrade->Check());
    while (Get<BuildingsManager>().TryUpgrade(settings->BuildingID)) continue;
    EXPECT_FALSE(canUpgrade->Check());
}

TEST_F(LessonActivitiesTest, WaitingActivitiesEndOnTheirOwnWindowDialogAndScreenOnly) {
    UIManager& windows = Get<UIManager>();
    const MultiEnum& bag = MergeWindowType::MERGE_INVENTORY_WINDOW;
    const MultiEnum& options = SettingsWindowType::SettingsWindow;
    TeachSteps("Hushed", {{AnyTap(), New<DisableShowWindowActivitySettings>()}});
    Run("wait 1");
    // A window asked for during this lesson is dropped and not postponed: nothing is open even
    // after the tap has ended the lesson.
    windows.Show(bag);
    Run("wait 1\ntap at:540,960\nwait 1");
    EXPECT_TRUE(Taught("Hushed"));
    EXPECT_THAT(State().windows, testing::IsEmpty());

    const auto show = New<ShowWindowActivitySettings>();
    show->WindowType = options;
    const auto bagClosed = New<WaitWhileWindowClosedActivitySettings>();
    bagClosed->WindowType = bag;
    // The first step opens the settings, the second waits for the bag to close. Hiding the
    // settings or opening the bag must therefore leave the lesson running; closing the bag
    // completes it.
    TeachSteps("Windows", {{show}, {bagClosed}});
    Run("wait 1");
    EXPECT_THAT(State().windows, testing::ElementsAre(options.ToString()));
    windows.Hide(options);
    windows.Show(bag);
    Run("wait 1");
    EXPECT_EQ(State().tutorial, "Windows");
    windows.CloseAllWindows(true);
    Run("wait 1");
    EXPECT_TRUE(Taught("Windows"));

    TeachSteps("Reading", {{New<WaitWhileDialogCompletedActivitySettings>()}});
    Get<RewardsManager>().GiveRewards({New<DialogQuestElement>("Dialog/bakery", 1)}, "Test");
    // Skipping through the dialog leaves its window open, and the lesson goes on until that is
    // closed as well.
    Run("wait 1\ntap text:Skip\nwait 1");
    EXPECT_EQ(State().tutorial, "Reading");
    Run("tap name:DialogWindow/Panel/Close\nwait 1");
    EXPECT_TRUE(Taught("Reading"));

    const auto onTheBoard = New<WaitWhileGameplayChangedActivitySettings>();
    onTheBoard->GameplayType = GameplayType::MERGE;
    const auto onTheMap = New<WaitWhileGameplayChangedActivitySettings>();
    onTheMap->GameplayType = GameplayTypeExtended::MAP;
    // Both waits share one step. The shop matches neither, so the lesson stays; the map matches
    // the second, which is enough although the first has not been met.
    TeachSteps("Screens", {{onTheBoard, onTheMap}});
    Get<IGameStateController>().SwitchGame(GameplayTypeExtended::SHOP, true, nullptr, {});
    Run("wait 3");
    EXPECT_EQ(State().tutorial, "Screens");
    Get<IGameStateController>().SwitchGame(GameplayTypeExtended::MAP, true, nullptr, {});
    Run("wait 3");
    EXPECT_TRUE(Taught("Screens"));
}

TEST_F(LessonActivitiesTest, UnlockingSavingLastsForItsStepAndNotInTheFirst) {
    const auto unlocked = [] {
        return std::vector<Ref<TutorialActivitySettings>>{AnyTap(), New<UnlockSaveActivitySettings>()};
    };
    TeachSteps("Saving", {unlocked(), unlocked(), {AnyTap()}});
    std::vector<bool> locked;
    // Four rounds for three steps, each noting the lock before its tap. Step one is locked despite
    // its unlock activity, step two is open, and step three has no unlock and is locked again. In
    // round four the lesson is over and saving is free, which gives true, false, true, false.
    for (int step = 0; step < 4; ++step) {
        Run("wait 1");
        locked.push_back(Get<SaveManager>().IsLocked());
        Run("tap at:540,960\nwait 0.5");
    }
    EXPECT_THAT(locked, testing::ElementsAre(true, false, true, false));
    EXPECT_TRUE(Taught("Saving"));
}

TEST_F(LessonActivitiesTest, GameConditionsAnswerFromTheGameAsItIsWhenAsked) {
    // An empty board and inbox keep the conditions below false until their own change makes them
    // true.
    ClearBoard();
    Get<RewardsQueueManager>().items.clear();
    // Returns a change that puts the same item down twice, once under a crate and once free. The
    // pointer is captured by value, since the parameter is gone by the time the change runs, while
    // the literals passed in live on.
    const auto claimable = [](const char* item) {
        return [item] {
            Put(item, {1, 2}, {"crate"});
            Put(item, {2, 2});
        };
    };
    const auto energy = New<NotEnoughtEnergyConditionSettings>();
    // The case below sets the energy to exactly 10, so an equal amount already counts as not
    // enough.
    energy->EnergyAmount = 10;
    const auto inbox = New<HasItemInInboxConditionSettings>();
    inbox->ItemID = IDBinding("flower_3");
    const auto taught = New<TutorialCompleteConditionSettings>();
    taught->TutorialChainID = IDBinding("Skipped");
    // The cases run in order on one game and nothing is reset between them, so filling the board
    // has to come after the cases that put items down.
    const std::vector<std::tuple<std::string, Ref<ConditionSettings>, std::function<void()>>> cases = {
        {"energy at most the amount", energy, [] { SetBalance(GameResourceType::Energy, 10); }},
        {"a generator lock that can be claimed", New<HasBlockersOnBoardConditionSettings>(), claimable("parcel_1")},
        {"a coin that can be claimed", New<HasCollectablesOnBoardConditionSettings>(), claimable("coin_1")},
        {"an energy jar that can be claimed", New<HasEnergyContainersOnBoardConditionSettings>(), claimable("jar_1")},
        {"the item in the inbox", inbox,
         [] { Get<RewardsQueueManager>().AddItem(*EntityModel::ByName().At("flower_3")); }},
        {"no empty cell", New<HasNoSpaceOnBoardConditionSettings>(),
         [] {
             // Looks up the first empty cell afresh on each pass, as putting an item down changes
             // the set being read. The loop ends because a filled cell leaves that set.
             while (!Get<BoardsManager>().currentBoard->EmptyCells.empty()) {
                 Put("flower_8", (*Get<BoardsManager>().currentBoard->EmptyCells.begin())->pos);
             }
         }},
        {"a lesson skipped with completion", taught,
         [] {
             TeachSteps("Skipped", {{AnyTap()}});
             Get<TutorialsManager>().SkipCurrentChain(true);
         }},
    };
    for (const auto& [name, settings, makeTrue] : cases) {
        SCOPED_TRACE(name);
        const auto condition = Get<ConditionBehaviour::Factory>().Create(*settings);
        EXPECT_FALSE(condition->Check());
        makeTrue();
        EXPECT_TRUE(condition->Check());
    }

    const auto noWindow = Get<ConditionBehaviour::Factory>().Create(*New<NotShowedAnyWindowConditionSettings>());
    EXPECT_TRUE(noWindow->Check());
    // No time passes between queueing the window and asking, so a window that is merely queued
    // already counts.
    Get<UIManager>().AddInQueue(SettingsWindowType::SettingsWindow);
    EXPECT_FALSE(noWindow->Check());
}

using BoardItems = std::vector<std::pair<std::string, Vec2Int>>;

/// Flowers from the second cell of the third row on.
BoardItems Flowers(int count) {
    BoardItems flowers;
    for (int x = 1; x <= count; ++x) flowers.emplace_back("flower_1", Vec2Int{x, 2});
    return flowers;
}

/// One lesson of a single board activity, on a board that holds only `items`.
struct BoardLesson {
    std::string name;
    std::function<Ref<TutorialActivitySettings>()> settings;
    BoardItems items;
    /// Moves after which the lesson must still be running.
    std::string meanwhile;
    /// The move that must end it; none when it must end at once.
    std::string ending;
};

// Selects by kind of item; with useItem off, as in MergeTwoFlowers, the cell decides instead.
ItemSelect AnyOf(const std::string& item) {
    return {.useItem = true, .target = EntityModel::ByName().At(item)};
}

// Points at the bag with both a hole and an arrow. It works for settings types that have the
// target, hole and arrow members; others do not compile.
template <class Settings>
Ref<Settings> HoledOnTheBag() {
    const auto settings = New<Settings>();
    const auto bag = New<UISingleTargetSettings>();
    bag->Target = MultiEnum("TutorialTarget", "Bag");
    settings->TargetSettings = bag;
    settings->NeedHole = settings->NeedArrow = true;
    return settings;
}

Ref<TutorialActivitySettings> MergeAllFlowers(bool reverse) {
    const auto settings = HoledOnTheBag<MergeItemsActivitySettings>();
    settings->item = AnyOf("flower_1");
    settings->ReverseItemOrder = reverse;
    return settings;
}

/// The flower in the second cell of the third row onto the one beside it.
Ref<TutorialActivitySettings> MergeTwoFlowers() {
    const auto settings = New<MergeTwoItemActivitySettings>();
    settings->firstItem = {.useItem = false, .gridCell = {1, 2}};
    settings->secondItem = {.useItem = false, .gridCell = {2, 2}};
    return settings;
}

// The flower lessons turn on what is left. Three minus a merged pair leave one without a partner,
// and the lesson ends. Four minus a pair leave two, so it goes on until the second merge. Four
// minus a pair and a bagged one also leave one, but here the lesson stays until that one is bagged
// too. For two flowers chosen by cell, a third stands in when the second is bagged; without a
// third the lesson ends.
TEST_F(LessonActivitiesTest, BoardActivitiesEndAsTheirRulesSayAndGiveTheBoardBack) {
    const std::vector<BoardLesson> lessons = {
        {"a tap on the energy jar, not on another item",
         [] { return New<ClickOnEnergyContainerActivitySettings>(); },
         {{"flower_1", {1, 2}}, {"jar_1", {3, 3}}},
         "tap cell:1,2",
         "tap cell:3,3\nwait 0.5\ntap cell:3,3"},
        {"the generator lock selected",
         [] { return New<TargetBlockerItemActivitySettings>(); },
         {{"flower_1", {1, 2}}, {"parcel_1", {3, 3}}},
         "tap cell:1,2",
         "tap cell:3,3"},
        {"any tap once a coin is shown",
         [] {
             const auto settings = New<TargetCollectableActivitySettings>();
             // The activity takes the tap itself, since no AnyTap stands beside it in the step.
             settings->ContinueByAnyClick = true;
             return settings;
         },
         {{"coin_1", {3, 3}}},
         "wait 1",
         "tap at:540,960"},
        {"no item to point at",
         [] {
             const auto settings = New<TargetMergeItemActivitySettings>();
             settings->Item = AnyOf("flower_5");
             return settings;
         },
         {{"flower_1", {1, 2}}},
         "",
         ""},
        {"three merged down to one", [] { return MergeAllFlowers(false); }, Flowers(3), "", "drag cell:1,2 cell:2,2"},
        {"four merged down to none", [] { return MergeAllFlowers(true); }, Flowers(4), "drag cell:1,2 cell:2,2",
         "drag cell:3,2 cell:4,2"},
        {"four, of which one pair merged and one bagged, until the last is gone too",
         [] { return MergeAllFlowers(false); }, Flowers(4),
         "drag cell:1,2 cell:2,2\nwait 0.5\ndrag cell:3,2 name:BagButton", "drag cell:4,2 name:BagButton"},
        {"two merged, after the second was bagged and a third took its place", MergeTwoFlowers, Flowers(3),
         "drag cell:2,2 name:BagButton", "drag cell:1,2 cell:3,2"},
        {"two of which the second was bagged with nothing left to take the first", MergeTwoFlowers, Flowers(2), "",
         "drag cell:2,2 name:BagButton"},
        {"one of two selectors that found the same item merged",
         [] {
             const auto settings = HoledOnTheBag<BrookMergeItemsActivitySettings>();
             // Both selectors can find the same flower. One flower is moved to {4, 4} before the
             // merge, so the lesson has to follow the item and not its old cell.
             settings->item1 = settings->item2 = AnyOf("flower_1");
             return settings;
         },
         {{"flower_1", {1, 2}}, {"flower_1", {2, 2}}},
         "drag cell:1,2 cell:4,4",
         "drag cell:4,4 cell:2,2"},
    };
    for (int index = 0; index < CountOf(lessons); ++index) {
        const BoardLesson& lesson = lessons[index];
        SCOPED_TRACE(lesson.name);
        ClearBoard();
        for (const auto& [item, cell] : lesson.items) Put(item, cell);
        Run("wait 0.5");
        const std::string id = "Board" + std::to_string(index);
        TeachSteps(id, {{lesson.settings()}});
        // A lesson without an ending move has to be complete as soon as it starts, so no time is
        // allowed before the check.
        if (!lesson.ending.empty()) {
            Run("wait 0.5\n" + lesson.meanwhile + "\nwait 1");
            EXPECT_EQ(State().tutorial, id);
            Run(lesson.ending + "\nwait 1");
        }
        EXPECT_TRUE(Taught(id));
        // A lesson could complete and still leave dragging off or an item forced interactive,
        // which would disturb play after it, so both are checked each time.
        EXPECT_TRUE(Get<MergeDragController>().Interactive);
        for (const auto& item : Get<MergeCoreManager>().AvailableItems) {
            EXPECT_FALSE(MergeItemBaseBehaviour::Of(*item).ForceInteractive) << item->model->ID;
        }
    }
}

TEST_F(LessonActivitiesTest, ActivitiesThatPrepareTheBoardLeaveTheirWorkBehind) {
    ClearBoard();
    EntityInstance& basket = Put("basket_2", {3, 3});
    // A reference into the basket, so the check at the end reads the amount as the lesson left it:
    // 1 charge plus 3 added makes 4.
    auto& charges = basket.GetBaseBehaviour<GeneratorBehaviour>()->Amount;
    charges = 1;
    EntityInstance& seeds = Put("flower_2", {1, 2});
    Get<RewardsQueueManager>().items.clear();
    for (const char* item : {"flower_1", "flower_3", "flower_2"}) {
        Get<RewardsQueueManager>().AddItem(*EntityModel::ByName().At(item));
    }
    Run("wait 0.5");

    const auto extra = New<AddItemsToSpawnerActivitySettings>();
    extra->itemSelect = AnyOf("basket_2");
    extra->itemsCount = 3;
    const auto select = New<SelectMergeItemActivitySettings>();
    select->itemSelect = {.gridCell = {1, 2}};
    const auto first = New<SetFirstInInboxActivitySettings>();
    first->ItemID = IDBinding("flower_2");
    const auto noSuchGenerator = New<AddItemsToSpawnerActivitySettings>();
    // flower_2 is no generator, so this activity logs the one expected error, and the others in
    // the step still do their work.
    noSuchGenerator->itemSelect = AnyOf("flower_2");
    TeachSteps("Prepare", {{extra, select, first, noSuchGenerator, New<ItemBlockerActivitySettings>(), AnyTap()}});
    Run("wait 1");
    EXPECT_FALSE(Get<MergeDragController>().Interactive);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cant find spawner for step")));
    EXPECT_EQ(Get<MergeScreenModel>().selectedItem.Get(), &seeds);

    Run("tap at:540,960\nwait 1");
    EXPECT_TRUE(Taught("Prepare"));
    // The block is lifted with the step, while the added charges and the inbox order stay.
    EXPECT_TRUE(Get<MergeDragController>().Interactive);
    EXPECT_EQ(charges, 4);
    std::vector<std::string> inbox;
    for (const auto& model : Get<RewardsQueueManager>().items) inbox.push_back(model->ID);
    // The named item moves to the front and the other two keep their order: flower_1, flower_3,
    // flower_2 becomes flower_2, flower_1, flower_3.
    EXPECT_THAT(inbox, testing::ElementsAre("flower_2", "flower_1", "flower_3"));
}

}  // namespace

}  // namespace Fernhollow
