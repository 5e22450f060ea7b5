/*
 * Plays the lessons by script and checks which step runs after each move, what survives a restart,
 * and that no disturbance leaves a lesson stuck. The short scenarios make exact moves and compare
 * step names through StepAfter, or let PlayUntil and `play tutorial` carry them to the lesson they
 * are about. The long ones play the whole course for several seeds and disturb every step the
 * first time it comes up.
 */
#include <set>

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "General/Tutorials/TutorialsManager.h"
#include "General/Tutorials/TutorialsSettings.h"
#include "Submodule/MergeInventory/InventoryModel.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"
#include "tests/Play/Support/PlayTest.h"
#include "tools/drive/Game/Play/Pieces.h"
#include "tools/drive/Game/Play/Playthrough.h"
#include "tools/drive/Game/Pupil.h"

namespace Fernhollow {

namespace {

class TutorialTest : public PlayTest {
protected:
    void SetUp() override {
        // Has to come before Start, which empties the list of lessons when this is false.
        withTutorials = true;
        Start();
    }

    static std::string Step() {
        const TutorialStep* step = Get<TutorialsManager>().ActiveStep();
        // Empty when no step is running, so it can be compared with a name at any time.
        return step ? step->Name() : "";
    }
    /// Plays a move, lets it settle, and gives the step that is running then.
    std::string StepAfter(const std::string& move) {
        Run(move + "\nwait 1");
        return Step();
    }
    // Passes a step that only has something to read, by a tap at a fixed place.
    void ReadOn() { Run("wait 1\ntap at:540,960\nwait 1"); }

    // Each move comes from a new Playthrough, so no plan is carried over from the one before.
    void Move() { New<Drive::Playthrough>(Player())->Move(); }
    void PlayUntil(const std::string& step) {
        for (int move = 0; Step() != step; ++move) {
            // A step that never comes fails here instead of looping for ever. The assertion leaves
            // only this helper, and the caller goes on.
            ASSERT_LT(move, 1000) << step;
            // Following the hand would also make the first move of the awaited step.
            Step() == "ComeToBoard" || Step() == "StayOnBoard" ? Player().Frames() : Move();
        }
    }

    /// Has the basket take the last empty cell.
    void FillTheBoard() {
        // With five cells empty, four are filled with flower_8 and the basket at 3,3 is tapped
        // until the fifth is taken.
        Run("wait 1");
        while (Drive::Room() > 1) Put("flower_8", Drive::CurrentBoard().EmptyCells[0]->pos);
        while (Drive::Room() > 0) Run("tap cell:3,3\nwait 0.2");
    }
};

/// Disturbs every step of every lesson once. The parameter is the seed.
class LongTutorialTest : public TutorialTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // The seed must be in `options` before the base class boots the game with them.
        options.seed = GetParam();
        TutorialTest::SetUp();
    }

    static bool IsAllTaught() {
        const auto& lessons = Get<AssetsManager>().RequireModuleSettings<TutorialsSettings>().Chains;
        // An empty list of lessons would count as all taught, so this needs `withTutorials`.
        return std::ranges::all_of(lessons,
                                   [](const auto& each) { return Get<TutorialsManager>().IsChainCompleted(each->ID); });
    }

    // Plays until every chain is completed, calling `disturb` in place of a move when a step is
    // first seen. A step that comes back, as after a restart that undid its chain, is not
    // disturbed again; otherwise restarts could undo the same chain without end.
    void PlayAllLessons(const std::function<void()>& disturb) {
        std::set<std::string> disturbed;
        for (int move = 0; !IsAllTaught(); ++move) {
            ASSERT_LT(move, 5000) << Step() << State().ToJson();
            if (State().tutorial && disturbed.insert(*State().tutorial + Step()).second) {
                disturb();
            } else {
                Move();
            }
        }
        // The course must also leave a game that plays on and whose saves are no longer locked.
        Run("play level 3");
        EXPECT_FALSE(Get<SaveManager>().IsLocked());
    }
};

TEST_F(TutorialTest, ANewPlayerIsLedThroughMergingTheBasketAndAnOrder) {
    ReadOn();
    EXPECT_EQ(StepAfter("drag cell:3,3 cell:4,3"), "MergeSeeds");
    EXPECT_EQ(NameAt({3, 3}), "basket_2");
    EXPECT_EQ(StepAfter("drag cell:2,4 cell:3,4"), "MergeIntoCobweb");
    EXPECT_EQ(StepAfter("drag cell:3,4 cell:2,2"), "TapBasket");
    // Two taps are not enough to end the step; the third one, below, is.
    EXPECT_EQ(StepAfter("tap cell:3,3\nwait 0.5\ntap cell:3,3"), "TapBasket");
    EXPECT_EQ(StepAfter("tap cell:3,3"), "AboutEnergy");
    ReadOn();
    const int coins = Balance(GameResourceType::Coins);
    EXPECT_EQ(StepAfter("tap text:Give"), "AboutOrders");
    Run("play tutorial");
    EXPECT_GT(Balance(GameResourceType::Coins), coins);
    EXPECT_TRUE(Get<TutorialsManager>().IsChainCompleted("Tutorial/BrookChain3"));
}

TEST_F(TutorialTest, QuittingInsideAChainUndoesItAndQuittingAfterOneKeepsIt) {
    ReadOn();
    // One merge leaves the chain unfinished, so the restart goes back to Welcome and flower_1 is
    // at 2,4 again.
    Run("drag cell:2,4 cell:3,4\nwait 1");
    Restart();
    EXPECT_EQ(StepAfter("wait 1"), "Welcome");
    EXPECT_EQ(NameAt({2, 4}), "flower_1");

    ReadOn();
    // The second merge finishes the chain. After this restart flower_3 stays at 2,2 and the cell
    // it came from stays empty.
    Run("drag cell:2,4 cell:3,4\nwait 1\ndrag cell:3,4 cell:2,2\nwait 1");
    Restart();
    EXPECT_EQ(StepAfter("wait 1"), "TapBasket");
    EXPECT_EQ(NameAt({2, 2}), "flower_3");
    EXPECT_EQ(NameAt({3, 4}), "");

    // What these moves finish is kept as well: the restart comes back at GiveOrder and not at
    // TapBasket.
    for (int move = 0; move < 4; ++move) Drive::FollowTheHand(Player());
    Restart();
    EXPECT_EQ(StepAfter("wait 1"), "GiveOrder");
    Run("play tutorial");
}

// The seeds go to other cells than those used in the first scenario, and the steps still follow in
// order.
TEST_F(TutorialTest, OtherMovesThanTheHandsAlsoLeadOn) {
    ReadOn();
    EXPECT_EQ(StepAfter("drag cell:2,4 cell:4,4"), "MergeSeeds");
    // The second seed went into another; the first still has one under a cobweb to go to.
    EXPECT_EQ(StepAfter("drag cell:3,4 cell:2,5"), "MergeSeeds");
    EXPECT_EQ(StepAfter("drag cell:4,4 cell:4,2"), "MergeIntoCobweb");
    EXPECT_EQ(StepAfter("drag cell:2,5 cell:4,5"), "TapBasket");
}

TEST_F(TutorialTest, WhateverAMonkeyDoesFollowingTheHandEndsTheLessons) {
    for (int move = 0; move < 10 && State().tutorial; ++move) {
        Run("monkey 60");
        Drive::FollowTheHand(Player());
    }
    // Ten rounds need not end the lessons; this plays whatever is left of them.
    Run("play tutorial");
    EXPECT_TRUE(Get<TutorialsManager>().IsChainCompleted("Tutorial/BrookChain2"));
    EXPECT_FALSE(Get<SaveManager>().IsLocked());
}

TEST_F(TutorialTest, TheFirstGiftAndTheFirstCoinsLeadToTheInboxAndTheWagon) {
    PlayUntil("TapInbox");
    const int energy = Balance(GameResourceType::Energy);
    EXPECT_EQ(StepAfter("wait 1\ntap name:InboxButton"), "CollectEnergy");
    Run("play tutorial");
    EXPECT_GE(Balance(GameResourceType::Energy), energy + 2);

    PlayUntil("OpenMap");
    EXPECT_EQ(StepAfter("wait 1\ntap name:MapButton"), "TapWagon");
    Player().Wait(1);
    // The sign is a button of its own, but counts as the wagon.
    Player().Tap(Player().LocateEvenIfCovered("name:Wagon/Ticker/Plate"));
    EXPECT_EQ(StepAfter("wait 1"), "BuyWagon");
    Run("tap text:Buy\nwait 5");
    // The level-up window must be the only one open, with nothing of the lesson over it.
    EXPECT_THAT(State().windows, testing::ElementsAre("LevelUpWindow"));
}

TEST_F(TutorialTest, AFullBoardBringsTheLessonOfTheBag) {
    Run("play tutorial");
    FillTheBoard();
    EXPECT_EQ(StepAfter("wait 1"), "PackItem");
    Run("play tutorial");
    EXPECT_THAT(Get<InventoryModel>().StoredItems(), testing::SizeIs(1));
}

TEST_F(TutorialTest, TheLessonOfTheBagDoesNotWaitForRoomInAFullOne) {
    Run("play tutorial\nwait 1");
    // Each round makes a flower_1 and drags it into the bag, until no slot is empty. The full
    // board then brings AboutBag, where a bag with room brings PackItem.
    while (Get<InventoryModel>().EmptySlotsCount() > 0) {
        Put("flower_1", {3, 4});
        Run("wait 0.5\ndrag cell:3,4 name:BagButton");
    }
    FillTheBoard();
    EXPECT_EQ(StepAfter("wait 1"), "AboutBag");
}

TEST_P(LongTutorialTest, NoMonkeyLeavesALessonStuck) {
    PlayAllLessons([this] { Run("monkey 40"); });
}

TEST_P(LongTutorialTest, NoRestartLeavesALessonStuck) {
    PlayAllLessons([this] {
        // The wait is drawn anew each time, so the quits do not all fall at the same moment of a
        // step.
        Player().Wait(Player().Whim().Value());
        Restart();
    });
}

// The end of the range is left out: the seeds are 1 to 5, and each plays both long scenarios.
INSTANTIATE_TEST_SUITE_P(LongSeeds, LongTutorialTest, testing::Range(1, 6));

}  // namespace

}  // namespace Fernhollow
