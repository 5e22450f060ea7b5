/*
 * Plays the merge board by its rules and checks that the picture agrees with the board afterwards.
 * Most tests put a few items on an empty board, send gestures as scripted commands or as single
 * presses, moves and releases, and then read the cells. The single steps are for moments in the
 * middle of a gesture, such as an item held while a window opens. Many tests end by letting
 * everything land and comparing the views with the cells, which brings out views left behind,
 * shifted or shrunk.
 */
#include "Architecture/Pooling/PoolsManager.h"
#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Generators/IMergeItemSpawner.h"
#include "Core/Merge/Generators/MergeItemSpawnerCooldownBehaviour.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/Selection/MergeScreenModel.h"
#include "Core/Merge/Selling/MergeSellItemsManager.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/IAudioDevice.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Tween/TweenRunner.h"
#include "Submodule/MergeView/Board/BoardView.h"
#include "Submodule/MergeView/Effects/MergeSpawnerFXController.h"
#include "Submodule/MergeView/Effects/PotentialMergeFXSpawner.h"
#include "Submodule/MergeView/Hints/MergePairs.h"
#include "Submodule/MergeView/Hints/SpawnerTipController.h"
#include "Submodule/MergeView/Input/MergeDragController.h"
#include "Submodule/MergeView/Input/MergeSelectionController.h"
#include "Submodule/MergeView/Items/IMergeItemView.h"
#include "Submodule/MergeView/MergeView.h"
#include "Submodule/MergeView/MergeViewActivationManager.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/FX/FXHolder.h"
#include "Subsystem/UI/UIManager.h"
#include "Subsystem/UI/UIWindowType.h"
#include "Subsystem/UI/Windows/InfoWindow.h"
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Hears which clips are played.
struct Ear final : IAudioDevice {
    // The voice is the number of clips so far: the first gets 1 and the next 2, so no two clips
    // share one.
    Voice Play(const AudioClip& clip, bool, float) override {
        clips.push_back(clip.file);
        return clips.size();
    }
    void SetGain(Voice, float) override {}
    void Stop(Voice) override {}

    std::vector<std::string> clips;
};

/// The game with an empty board.
class BoardTest : public PlayTest {
protected:
    void SetUp() override {
        Start();
        ClearBoard();
        Run("wait 1");
    }

    Vec2 PointOf(Vec2Int cell) { return Player().Locate(fmt::format("cell:{},{}", cell.x, cell.y)); }
    // One frame passes after the press, so the board has dealt with it before the pointer moves.
    void Press(Vec2Int cell) {
        Input::Current().PointerDown(PointOf(cell));
        Player().Frames();
    }
    void MoveTo(Vec2Int cell) {
        Input::Current().PointerMove(PointOf(cell));
        Player().Frames();
    }
    // Lets go where the pointer already is and runs a single frame. Callers therefore see the
    // board just after the drop, before things have landed.
    void Release() {
        Input::Current().PointerUp(Input::Current().PointerPosition());
        Player().Frames();
    }

    /// A new board has no holes; a stored one may keep one.
    static void DigHole(Vec2Int cell) {
        // The board keeps its own record of empty cells, so it has to be refreshed. Otherwise the
        // hole would still count as a free place.
        Cell(cell).Active = false;
        Get<BoardsManager>().currentBoard->RefreshEmptyCells();
    }

    static EntityInstance* Selected() { return Get<MergeSelectionController>().SelectedItem(); }
    // Some tests switch the screen off and have to find it again to switch it on, so the search
    // takes in inactive objects.
    static MergeView& Screen() { return *Scenes::Current().FindComponent<MergeView>(Search::IncludeInactive); }
    // The part must exist on the view. An effect that may be absent is looked up with Find
    // directly instead.
    static bool IsShowing(const EntityInstance& item, const char* part) {
        return item.viewObject->Find(part)->ActiveInHierarchy();
    }

    /// Once everything has landed, each item is drawn whole in its own cell, and nothing else is drawn.
    void ExpectViewsAtRest() {
        Run("wait 1.5");
        const BoardView& board = *Get<MergeDragController>().GetBoardView();
        for (const BoardCell* cell : Get<BoardsManager>().currentBoard->FilledCells) {
            const IMergeItemView& view = *IMergeItemView::Of(cell->item);
            EXPECT_EQ(view.ViewObject().Parent(), &board.ViewOf(cell)->GetObject());
            EXPECT_EQ(view.ViewObject().LocalPosition(), Vec2(0));
            // An item is scaled on two levels, and the product shows what is seen. Neither an
            // unfinished pop nor a shrunken parent gets through.
            EXPECT_EQ(view.InnerView().Scale() * view.ViewObject().Scale(), Vec2(1));
            EXPECT_FALSE(MergeItemBaseBehaviour::Of(*cell->item).IsDragging);
        }
        // The loop looks only at views that belong to an item, so this count is what finds a view
        // without one.
        EXPECT_EQ(board.GetObject().GetComponentsInChildren<IMergeItemView>().size(), State().board.size());
    }
};

// Uses the plain fixture, because it needs the board that a new player is given and not an empty
// one.
TEST_F(PlayTest, ANewPlayerMergesTapsAndFindsEverythingAgainAfterQuitting) {
    Start();
    const int energy = Balance(GameResourceType::Energy);
    const size_t items = State().board.size();

    // The two drags merge and take two items away, and the two taps add one: the first selects the
    // generator, the second makes an item for one energy. The board ends one item smaller.
    Run("drag cell:2,4 cell:3,4\n drag cell:3,4 cell:4,5\n tap cell:3,3\n tap cell:3,3\n wait 1");
    EXPECT_EQ(NameAt({4, 5}), "flower_3");
    EXPECT_EQ(NameAt({5, 5}), "bake_1") << "the crate beside the merge is broken";
    EXPECT_EQ(State().board.size(), items - 1);
    EXPECT_EQ(Balance(GameResourceType::Energy), energy - 1);

    const std::string before = Run("state");
    Restart();
    // Comparing the whole state as text catches a difference in anything it lists, without naming
    // each part.
    EXPECT_EQ(Run("state"), before);
}

TEST_F(BoardTest, AHeldItemIsUnderTheFingerAtOnceAndItsPartnersAreMarked) {
    const Ref<EntityInstance> held = Put("flower_1", {2, 2});
    Put("flower_1", {5, 5}, {"cobweb"});
    Put("flower_1", {5, 6}, {"crate"});
    Put("flower_2", {5, 7});
    const auto marked = [](Vec2Int cell) { return Get<PotentialMergeFXSpawner>().IsMarked(&Cell(cell)); };

    Press({2, 2});
    // The held item is not its own partner. The twin under the cobweb can be merged with, the one
    // in the crate cannot, and flower_2 is of another level.
    EXPECT_THAT((std::vector{marked({2, 2}), marked({5, 5}), marked({5, 6}), marked({5, 7})}),
                ElementsAre(false, true, false, false));
    MoveTo({4, 4});
    // One frame after the move the item is already under the pointer, so it does not trail behind.
    // The cell still names it, because the board changes only on release.
    EXPECT_LT(glm::distance(Camera::Main().WorldToScreen(held->viewObject->Position()), PointOf({4, 4})), 0.1f);
    EXPECT_EQ(NameAt({2, 2}), "flower_1");
    Release();
    EXPECT_FALSE(marked({5, 5}));
    EXPECT_EQ(NameAt({4, 4}), "flower_1");
}

TEST_F(BoardTest, DropsFollowTheRules) {
    struct Case {
        const char* dragged;
        const char* target;
        Names covers;
        /// The target's cell, the one below it, and the start cell.
        Names outcome;
    };
    // A plain target of another kind makes room and moves to the free cell below. One held by a
    // cobweb cannot move, so the dragged item goes there instead. A crate blocks even a merge of
    // twins, while the wand raises bake_1 to bake_2.
    const Case cases[] = {
        {"flower_1", "flower_1", {}, {"flower_2", "", ""}},
        {"flower_1", "flower_1", {"cobweb"}, {"flower_2", "", ""}},
        {"flower_1", "bake_1", {}, {"flower_1", "bake_1", ""}},
        {"flower_1", "bake_1", {"cobweb"}, {"bake_1+cobweb", "flower_1", ""}},
        {"flower_1", "flower_1", {"crate"}, {"flower_1+crate", "flower_1", ""}},
        {"wand_1", "bake_1", {}, {"bake_2", "", ""}},
    };
    for (const Case& drop : cases) {
        ClearBoard();
        // The cell below is the only free one beside the corner.
        Put("wood_1", {5, 8});
        Put(drop.target, {6, 8}, drop.covers);
        Put(drop.dragged, {2, 2});
        Run("drag cell:2,2 cell:6,8");
        EXPECT_EQ((Names{NameAt({6, 8}), NameAt({6, 7}), NameAt({2, 2})}), drop.outcome)
            << drop.dragged << " on " << drop.target;
        // Checked for every case, because an item that was pushed aside moves by another path than
        // a merged one.
        ExpectViewsAtRest();
    }
}

TEST_F(BoardTest, AnItemDroppedOnAHoleLandsBesideItAndOneDroppedOutsideGoesHome) {
    DigHole({0, 0});
    // Takes one neighbour of the corner, so 0,1 is the place where the item has to land.
    Put("wood_1", {1, 0});
    const Ref<EntityInstance> item = Put("flower_1", {2, 2});
    Run("drag cell:2,2 cell:0,0");
    EXPECT_EQ(NameAt({0, 1}), "flower_1");
    EXPECT_EQ(NameAt({2, 2}), "");
    Run("drag cell:0,1 at:540,1700");
    // A drop outside the board changes no cell and keeps the item selected.
    EXPECT_EQ(NameAt({0, 1}), "flower_1");
    EXPECT_EQ(Selected(), item.Get());
    ExpectViewsAtRest();
}

TEST_F(BoardTest, WhatLiesInAHoleIsOutOfPlay) {
    // A damaged save can leave an item in a hole; neither its twin nor anything else may reach it there.
    DigHole({0, 0});
    for (const char* dragged : {"flower_1", "bake_1"}) {
        // The hole is dug once and outlasts the clearing, so the second pass meets the same
        // corner.
        ClearBoard();
        Put("wood_1", {1, 0});
        Put("flower_1", {0, 0});
        Put(dragged, {2, 2});
        Run("drag cell:2,2 cell:0,0");
        // The twin does not merge and the other item does not push the flower out. Both end beside
        // the hole at 0,1.
        EXPECT_EQ((Names{NameAt({0, 0}), NameAt({0, 1}), NameAt({2, 2})}), (Names{"flower_1", dragged, ""})) << dragged;
        TakeErrors();
    }
}

TEST_F(BoardTest, DropsAreSilentAndATapIsHeard) {
    // Takes the place of the audio device after the board is set up, so sounds from the start are
    // not counted.
    const auto ear = New<Ear>();
    IAudioDevice::Use(ear);
    Put("flower_1", {2, 2});
    Put("bake_1", {4, 4});
    // Onto an empty cell, onto another item, and outside the board.
    Run("drag cell:2,2 cell:3,3\ndrag cell:3,3 cell:4,4\ndrag cell:4,4 at:540,1700\nwait 1");
    EXPECT_THAT(ear->clips, IsEmpty());
    // The same list is still empty here, so exactly one clip has to come from the tap.
    Run("tap cell:4,4\nwait 0.5");
    EXPECT_THAT(ear->clips, ElementsAre(testing::HasSubstr("tap")));
}

TEST_F(BoardTest, ASplitToolWithChargesLeftDoesNotBringItsTargetBack) {
    Put("scissors_1", {2, 2});
    Put("flower_3", {5, 5});
    Run("drag cell:2,2 cell:5,5");

    Names items;
    for (const auto& cell : State().board) items.push_back(cell.item);
    // The flower is replaced by two of the level below and the scissors remain. The order is left
    // open because the test does not care where the halves land, and the bag is an item that
    // clearing the board leaves in place.
    EXPECT_THAT(items, testing::UnorderedElementsAre("bag", "scissors_1", "flower_2", "flower_2"));
    ExpectViewsAtRest();
}

TEST_F(BoardTest, OnlyASecondTapActivatesAndAMergedItemStartsAfresh) {
    Put("coin_1", {2, 2});
    Put("coin_1", {3, 2});
    const int coins = Balance(GameResourceType::Coins);

    // After the merge one tap only selects, and holding for a second does nothing more. The drop
    // must not count as the first tap, or the coin would be collected here.
    Run("drag cell:2,2 cell:3,2\n tap cell:3,2\n hold cell:3,2 1");
    EXPECT_EQ(NameAt({3, 2}), "coin_2");
    Run("tap cell:3,2");
    EXPECT_EQ(NameAt({3, 2}), "");
    EXPECT_GT(Balance(GameResourceType::Coins), coins);
    // The collected coin has gone, so it may not stay selected.
    EXPECT_EQ(Selected(), nullptr);
}

TEST_F(BoardTest, ATutorialCanLimitTheBoardToSomeItems) {
    // The item's own permission outweighs the switch for the whole board that is turned off below.
    MergeItemBaseBehaviour::Of(Put("flower_1", {2, 2})).ForceInteractive = true;
    Put("bake_1", {4, 4});
    auto& drag = Get<MergeDragController>();
    drag.Interactive = false;
    Names refused;
    drag.OnDragBeginFailed.Add(&drag, [&](EntityInstance& item) { refused.push_back(item.model->ID); });

    Run("drag cell:2,2 cell:2,3\n drag cell:4,4 cell:4,5");
    EXPECT_EQ((Names{NameAt({2, 3}), NameAt({4, 4})}), (Names{"flower_1", "bake_1"}));
    // Only the item that was held back is reported. The flower's drag began as usual and left it
    // selected.
    EXPECT_THAT(refused, ElementsAre("bake_1"));
    EXPECT_EQ(Selected(), Cell({2, 3}).item.Get());
}

TEST_F(BoardTest, WhatAHeldBubbleLeavesBehindSurvivesTheNextPress) {
    Put("flower_4", {2, 2}, {"bubble_4"});
    Press({2, 2});
    MoveTo({4, 4});
    // The clock jumps past the bubble's time while its item is in the hand, so the bubble bursts
    // and leaves a coin or energy in the old cell.
    Run("clock +200\n wait 0.1");
    Release();
    const std::string fallback = NameAt({2, 2});
    ASSERT_THAT(fallback, testing::AnyOf("coin_1", "energy_1"));

    // The next press ends whatever the controller still remembers of the last drag. It must not
    // put the lost flower back over what now lies there.
    Run("tap cell:5,5");
    EXPECT_EQ(NameAt({2, 2}), fallback);
    ExpectViewsAtRest();
}

TEST_F(BoardTest, AStuckItemThatWasPulledAtAndHasGoneIsNotPutBack) {
    Put("flower_1", {2, 2}, {"cobweb"});
    // The cobweb holds the flower in its cell, yet the pull is still a drag that the controller
    // has noticed.
    Run("drag cell:2,2 cell:4,4");
    // Takes the flower's cell, so a later attempt to put the flower back would show.
    Put("bake_1", {2, 2});
    Run("tap cell:5,5");
    EXPECT_EQ(NameAt({2, 2}), "bake_1");
    ExpectViewsAtRest();
}

TEST_F(BoardTest, AnItemCanBeSnatchedOutOfItsSpawnFlightAndLeavesNoTrailBehind) {
    // In the corner with 5,8 taken, the generator has only 6,7 to spawn into, so the test knows
    // where to look.
    Put("basket_2", {6, 8});
    Put("wood_1", {5, 8});
    // The first tap selects the basket and the second spawns. No wait follows, since the item has
    // to be still in flight.
    Run("tap cell:6,8\n tap cell:6,8");
    const Ref<EntityInstance> spawned = Cell({6, 7}).item;
    ASSERT_TRUE(IMergeItemView::Of(spawned)->Flight.IsPlaying());
    // Moving the first item away frees 6,7, so the next tap spawns there again and there is a
    // fresh flight to interrupt.
    Cell({1, 1}).SetItem(spawned, false, true);
    Run("tap cell:6,8");

    Press({6, 7});
    MoveTo({3, 3});
    // Several frames pass so that a flight still running would have time to draw the item away
    // from the finger.
    Player().Frames(5);
    EXPECT_LT(glm::distance(Camera::Main().WorldToScreen(Cell({6, 7}).item->viewObject->Position()), PointOf({3, 3})),
              0.1f);
    Release();
    ExpectViewsAtRest();
    // The first item was moved in the middle of its flight, and its trail must have come off the
    // view too.
    EXPECT_THAT(spawned->viewObject->GetComponentsInChildren<FXHolder>(), IsEmpty());
}

TEST_F(BoardTest, AnEmptyGeneratorShowsItsDialUntilItIsSkipped) {
    const Ref<EntityInstance> basket = Put("basket_2", {3, 4});
    const auto& generator = *basket->GetBaseBehaviour<IMergeItemSpawner>();
    // The idle effect stands for charges that are left. It goes and the dial comes only with the
    // last one.
    EXPECT_TRUE(basket->viewObject->Find("generator_idle"));
    while (generator.Amount > 1) Run("tap cell:3,4");
    Run("wait 1.5");
    EXPECT_FALSE(IsShowing(*basket, "Marks/Dial"));
    Run("tap cell:3,4\n wait 1.5");
    EXPECT_TRUE(IsShowing(*basket, "Marks/Dial"));
    EXPECT_FALSE(basket->viewObject->Find("generator_idle"));

    const int crystals = Balance(GameResourceType::Crystals);
    // Refills the generator for crystals, and the dial has to go at once, as no frame runs before
    // the check.
    Get<MergeScreenModel>().InvokeSpawnerSkip();
    const int charges = generator.Amount;
    EXPECT_GT(charges, 0);
    EXPECT_FALSE(IsShowing(*basket, "Marks/Dial"));

    // Ends the game abruptly before the restart, so only what the skip itself has written can come
    // back.
    Player().Kill();
    Restart();
    EXPECT_LT(Balance(GameResourceType::Crystals), crystals) << "a skip is saved at once";
    EXPECT_EQ(Cell({3, 4}).item->GetBaseBehaviour<IMergeItemSpawner>()->Amount, charges);
}

TEST_F(BoardTest, ASkipWithoutCrystalsOpensTheBankAndChangesNothing) {
    auto& generator = *Put("basket_2", {3, 4}).GetBaseBehaviour<IMergeItemSpawner>();
    // One charge left, so the first tap selects and the second empties the generator.
    generator.Amount = 1;
    SetBalance(GameResourceType::Crystals, 0);
    Run("tap cell:3,4\n tap cell:3,4");

    Get<MergeScreenModel>().InvokeSpawnerSkip();
    Run("wait 1");
    EXPECT_THAT(State().windows, ElementsAre("BankGroupsList"));
    // The bank lies over the board and takes the pointer, so the basket stays where it is, still
    // empty.
    Run("drag cell:3,4 cell:3,7");
    EXPECT_EQ(NameAt({3, 4}), "basket_2");
    EXPECT_EQ(generator.Amount, 0);
}

TEST_F(BoardTest, AWindowLetsGoOfTheHeldItemAndKeepsTheFingerOffTheBoard) {
    Put("flower_1", {2, 2});
    Press({2, 2});
    // The item is over 2,3 when the window opens, so that is where being let go leaves it.
    MoveTo({2, 3});
    Get<UIManager>().Show(UIWindowType::Info, New<InfoWindow::WindowParams>("News", "The mill turns again."));
    Run("wait 1");
    // The finger is lifted only now, with the item already down. This late release must not move
    // it again.
    Release();
    Run("drag cell:2,3 cell:5,5");
    EXPECT_EQ(NameAt({2, 3}), "flower_1");

    Get<UIManager>().CloseAllWindows(true);
    // The same drag works once the windows are closed, so it was the window that held it back and
    // not a drag left unfinished.
    Run("wait 1\n drag cell:2,3 cell:5,5");
    EXPECT_EQ(NameAt({5, 5}), "flower_1");
}

TEST_F(BoardTest, ASaleCanBeUndoneUntilTheScreenIsLeft) {
    const Ref<EntityInstance> item = Put("flower_3", {2, 2});
    Run("tap cell:2,2");
    Get<MergeScreenModel>().InvokeItemSell();
    // A few frames let the item begin to vanish, so the undo has to restore a view that is already
    // changing.
    Player().Frames(3);
    Get<MergeScreenModel>().InvokeItemSellUndo();
    ExpectViewsAtRest();

    Get<MergeScreenModel>().InvokeItemSell();
    // Leaving the screen makes the second sale final: the item is gone, and the selection and the
    // information about it go too.
    Screen().SetActive(false);
    EXPECT_TRUE(MergeItemBaseBehaviour::Of(*item).IsGone());
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_FALSE(Get<MergeScreenModel>().HasItemInfo());
    // Coming back must not bring a view of the sold item with it.
    Screen().SetActive(true);
    ExpectViewsAtRest();
}

TEST_F(BoardTest, TheSelectionOutlivesAVisitToAnotherScreen) {
    const Ref<EntityInstance> item = Put("flower_3", {2, 2});
    Put("bake_1", {4, 4});
    const auto framed = [] {
        Names cells;
        // Asks for the frame's own switch, which tells whether a cell is marked even if something
        // above it is hidden. Returning a list shows two frames at once as well as none.
        for (const auto& view : Get<MergeDragController>().GetBoardView()->cellsView.Values()) {
            if (view->GetObject().Find("Selection")->ActiveSelf()) cells.push_back(view->GetObject().Name);
        }
        return cells;
    };
    Run("tap cell:2,2");
    Screen().SetActive(false);
    Screen().SetActive(true);
    EXPECT_EQ(Selected(), item.Get());
    // The controller and the screen's model each hold the selection, so both are checked after the
    // return.
    EXPECT_EQ(Get<MergeScreenModel>().selectedItem, item.Get());
    EXPECT_EQ(framed(), Names{"Cell 2,2"});

    Run("wait 1\ntap cell:4,4");
    // A list of one shows that the old frame went out when the new one came on.
    EXPECT_EQ(framed(), Names{"Cell 4,4"});
}

TEST_F(BoardTest, HintsPreferStuckTwinsThenGeneratorsThenResourcesThenLowLevels) {
    const auto hinted = [](MergeTipLogic logic = MergeTipLogic::RandomNearest) {
        // With no pair to be found the answer is an empty string, so one comparison covers both
        // outcomes.
        const auto pair = MergePairs::FindPair(*Get<BoardsManager>().currentBoard, logic);
        return pair ? pair->first->model->ID + " " + pair->second->model->ID : "";
    };
    Put("wood_2", {0, 8}, {"cobweb"});
    Put("wood_2", {1, 8}, {"cobweb"});
    Put("fruit_1", {2, 8});
    // Two twins that are both stuck cannot be brought together, and the fruit is alone, so there
    // is no hint.
    EXPECT_EQ(hinted(), "");
    EXPECT_EQ(hinted(MergeTipLogic::TopDownFirst), "");

    int row = 0;
    // Each pair outranks the ones before it, which stay on the board: bake_2 is of a lower level
    // than flower_3, coin_3 is a resource and basket_4 a generator. The rows run from 1 to 4.
    for (const std::string item : {"flower_3", "bake_2", "coin_3", "basket_4"}) {
        Put(item, {1, ++row});
        Put(item, {5, row});
        EXPECT_EQ(hinted(), item + " " + item);
    }
    // This way of looking goes by place and not by rank, so it picks the pair in the first row
    // although three better ones lie further on.
    EXPECT_EQ(hinted(MergeTipLogic::BottomUpFirst), "flower_3 flower_3");
    Put("wood_2", {6, 6});
    // One free twin is enough to make the stuck ones useful, and that beats even the generators.
    EXPECT_EQ(hinted(), "wood_2 wood_2");
}

TEST_F(BoardTest, HintsPointFromTheStuckTwinToTheNearestOrTheFarthestOfEqualOthers) {
    // From the stuck flower the left and right ones are both 2 cells away and the last is 4. The
    // nearest is thus a tie, which the left one has to win.
    const Ref<EntityInstance> stuck = &Put("flower_1", {3, 1}, {"cobweb"});
    const Ref<EntityInstance> left = &Put("flower_1", {1, 1});
    const Ref<EntityInstance> right = &Put("flower_1", {5, 1});
    const Ref<EntityInstance> far = &Put("flower_1", {3, 5});
    MergePairFinder finder;
    // One finder serves all the looks, so nothing it keeps from one search may change the answer
    // of the next.
    for (int look = 0; look < 3; ++look) {
        for (const auto& [logic, second] :
             {std::pair{MergeTipLogic::RandomNearest, left}, {MergeTipLogic::RandomFarest, far}}) {
            const auto pair = finder.FindPair(*Get<BoardsManager>().currentBoard, logic);
            ASSERT_TRUE(pair);
            EXPECT_EQ(pair->first, stuck);
            EXPECT_EQ(pair->second, second);
        }
    }
    EXPECT_TRUE(finder.AnyOn(*Get<BoardsManager>().currentBoard));
}

TEST_F(BoardTest, ThePeriodicFlashIsOnlyForGeneratorsThatCanBeTapped) {
    // The test makes this controller itself, so it also has to dispose of it at the end.
    const auto flashes = Drive::GameContainer().Instantiate<MergeSpawnerFXController>();
    const Ref<EntityInstance> ready = Put("basket_2", {2, 2});
    const Ref<EntityInstance> covered = Put("basket_2", {4, 4}, {"cobweb"});
    // Just over ten seconds, so that a flash has come round and is still there to be found.
    Run("wait 10.2");
    EXPECT_TRUE(ready->viewObject->Find("generator_flash"));
    EXPECT_FALSE(covered->viewObject->Find("generator_flash"));
    flashes->Dispose();
}

TEST_F(BoardTest, AMaxLevelGlowIsLeftToFadeWhenItsViewGoesBackToThePool) {
    const Ref<EntityInstance> coin = Put("coin_5", {2, 2});
    Run("wait 0.5");
    // Both are kept from here on, because the item will have given up its view by the time they
    // are checked.
    const Ref<SceneObject> view = coin->viewObject;
    const Ref<FXHolder> glow = view->GetComponentInChildren<FXHolder>();
    ASSERT_TRUE(glow);

    // Two taps collect the coin. The wait is long enough for the view to go back to its pool but
    // short enough for the glow to be still fading.
    Run("tap cell:2,2\ntap cell:2,2\nwait 0.8");
    ASSERT_TRUE(MergeItemBaseBehaviour::Of(*coin).IsGone());
    ASSERT_FALSE(view->ActiveInHierarchy()) << "the view is back in its pool";
    EXPECT_EQ(glow->GetObject().Parent(), view.Get()) << "it fades out rather than going at once";
}

TEST_F(BoardTest, ADayAwayBringsOneHint) {
    const Ref<EntityInstance> item = Put("flower_1", {2, 2});
    Put("flower_1", {4, 4});
    Run("wait 1");
    // Counted before the jump, so that only animations started by it add to the number.
    const int tweens = TweenRunner::Current().PlayingCount();
    Run("clock +86400\n wait 0.2");
    EXPECT_GT(IMergeItemView::Of(item)->InnerView().Scale().x, 1);
    // A day holds a great many hint intervals. Catching up on each would start a flood of
    // animations, while one hint stays under twenty.
    EXPECT_LT(TweenRunner::Current().PlayingCount(), tweens + 20);
}

TEST_F(BoardTest, TheArrowPointsAtAGeneratorOnlyWhenThereIsNothingToMerge) {
    auto& tip = *Scenes::Current().FindComponent<SpawnerTipController>();
    const auto isShown = [&] { return tip.GetObject().Find("Arrow")->ActiveSelf(); };
    // The covered oven cannot be tapped, so the arrow has only the basket to point at.
    Put("oven_2", {5, 5}, {"cobweb"});
    Put("basket_2", {2, 2});
    Run("wait 5");
    EXPECT_TRUE(isShown());
    EXPECT_EQ(tip.TryGetSpawnerCell()->cell->pos, Vec2Int(2, 2));

    Put("flower_1", {4, 4});
    Put("flower_1", {4, 5});
    // Touching an empty cell and waiting again gives the arrow a new chance to appear, which the
    // pair of flowers has to prevent.
    Run("tap cell:6,6\n wait 5");
    EXPECT_FALSE(isShown());

    // With the pair merged the basket would be the answer again, so the empty result comes from
    // the lack of energy alone.
    Run("drag cell:4,4 cell:4,5");
    SetBalance(GameResourceType::Energy, 0);
    EXPECT_EQ(tip.TryGetSpawnerCell(), nullptr);
}

}  // namespace

}  // namespace Fernhollow
