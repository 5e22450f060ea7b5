/*
 * Covers the board itself: finding cells, reading a preset, loading damaged saves, creating and
 * destroying items, merging and breaking covers. Tests begin a game, put items on cells and drag
 * them, then read the cells back as text such as "leaf_2+crate+cobweb", an item followed by its
 * covers from the outermost inwards. Save tests go through Damage, which edits the file between
 * quitting and beginning again, so references taken from the board before it must not be used
 * afterwards.
 */
#include <regex>

#include "Core/Merge/Board/BoardPreset.h"
#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Generators/GeneratorBehaviour.h"
#include "Core/Merge/Generators/MergeItemSpawnerCooldownBehaviour.h"
#include "Core/Merge/Rewards/MergeDiscoveryManager.h"
#include "tests/Core/Merge/Support/MergeTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BoardTest : public MergeTest {
protected:
    // Keeps the order of the cells, so the tests can check the order of a search as well as its
    // content.
    static std::vector<Vec2Int> Positions(const Board::Cells& cells) {
        std::vector<Vec2Int> positions;
        for (const BoardCell* cell : cells) positions.push_back(cell->pos);
        return positions;
    }

    /// Quits, edits a save file, and begins again.
    void Damage(const std::string& record, const std::string& pattern, const std::string& replacement) {
        // Saving first puts the current board into the file; the edit comes after Restart and
        // before Begin, which loads it.
        Get<SaveManager>().Save();
        Restart();
        const std::string text = ReadSave(record);
        // Without this check a pattern that no longer matches would leave the save whole, and the
        // test would pass without having damaged anything.
        ASSERT_TRUE(std::regex_search(text, std::regex(pattern))) << text;
        WriteSave(record,
                  std::regex_replace(text, std::regex(pattern), replacement, std::regex_constants::format_first_only));
        Begin();
    }
};

/// A board that starts with a hole at its top left, and a covered item at its bottom right.
class PresetTest : public BoardTest {
    void Prepare() override {
        BoardTest::Prepare();
        // Rows are listed from the top while y counts from the bottom, so the first row is y = 1:
        // the hole is at (0, 1), leaf_1 at (1, 1) and the covered leaf_2 at (2, 0). Covers are
        // listed from the innermost outwards, the reverse of how NameAt prints them.
        AddContent("items/main", R"({ __type: BoardPreset, size: [3, 2],
            cells: [[{ active: false }, [leaf_1], {}], [{}, {}, [leaf_2, [cobweb, crate]]]] })");
    }
};

TEST_F(BoardTest, AnswersWhere) {
    Begin();
    Board& board = MainBoard();
    using P = Vec2Int;
    // Neighbours come clockwise from the one above, and diagonals clockwise from the upper right;
    // cells outside the board are left out, so a corner has one diagonal.
    EXPECT_THAT(Positions(board.GetNeibourCells(*board.Item(1, 1))), ElementsAre(P(1, 2), P(2, 1), P(1, 0), P(0, 1)));
    EXPECT_THAT(Positions(board.GetDiagonalNeibourCells(*board.Item(1, 1))),
                ElementsAre(P(2, 2), P(2, 0), P(0, 0), P(0, 2)));
    EXPECT_THAT(Positions(board.GetDiagonalNeibourCells(*board.Item(0, 0))), ElementsAre(P(1, 1)));

    Fill("leaf_1");
    EXPECT_FALSE(board.GetRandomEmptyCell());
    EXPECT_FALSE(board.GetNearestEmptyCell(Vec2()));

    Items().DestroyItem(At({2, 0}), "Test");
    // The only empty cell, (2, 0), is two columns from the corner and so outside a radius of 1.
    // The search that starts on that cell with true passed does not count the cell itself and
    // finds nothing either.
    EXPECT_FALSE(board.GetNearestEmptyCellInSquareRadius(*board.BottomLeft(), 1));
    EXPECT_FALSE(board.GetNearestEmptyCell(*board.Item(2, 0), true));
    Items().DestroyItem(At({1, 1}), "Test");
    // The radius is square, so a diagonal step counts as 1 and (1, 1) is within reach.
    EXPECT_EQ(board.GetNearestEmptyCellInSquareRadius(*board.BottomLeft(), 1), board.Item(1, 1));
    // Sorted by distance from the origin: (1, 1) is about 1.41 cells away, (2, 0) is 2.
    EXPECT_THAT(Positions(board.GetNearestSortedEmptyCells({})), ElementsAre(P(1, 1), P(2, 0)));
}

TEST_F(PresetTest, IsReadFromTheTopAndDiscoversOnlyWhatIsUncovered) {
    Begin();
    EXPECT_TRUE(MainBoard().IsNew);
    EXPECT_FALSE(MainBoard().TopLeft()->Active);
    EXPECT_EQ(NameAt({1, 1}), "leaf_1");
    EXPECT_EQ(NameAt({2, 0}), "leaf_2+crate+cobweb");
    EXPECT_TRUE(Get<MergeDiscoveryManager>().IsDiscovered(Model("leaf_1")));
    EXPECT_FALSE(Get<MergeDiscoveryManager>().IsDiscovered(Model("leaf_2")));

    // Moving leaf_1 off its preset cell shows that the reload reads the save instead of building
    // the preset again.
    Drop({1, 1}, {0, 0});
    Reload();
    EXPECT_FALSE(MainBoard().IsNew);
    // Six cells, less the hole and the two items, leave three.
    EXPECT_EQ(MainBoard().EmptyCells.size(), 3u);
    EXPECT_EQ(NameAt({0, 0}), "leaf_1");
    EXPECT_EQ(NameAt({2, 0}), "leaf_2+crate+cobweb");
}

TEST_F(PresetTest, RebuildsAnUnusableBoard) {
    Begin();
    // A negative size, an enormous size, and cells that are null because the real list was renamed
    // to "old".
    for (const auto& [pattern, replacement] : {std::pair{R"("width":3)", R"("width":-3)"},
                                               {R"("height":2)", R"("height":2000000000)"},
                                               {R"("cells":)", R"("cells":null,"old":)"}}) {
        // The move makes the rebuild visible: leaf_1 is back at (1, 1) only if the board was made
        // from the preset again. That also readies it for the next round.
        Drop({1, 1}, {0, 0});
        Damage("MergeSaveData", pattern, replacement);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("starts again")));
        EXPECT_EQ(NameAt({1, 1}), "leaf_1");
    }
}

TEST_F(BoardTest, SkipsOnlyTheBadEntriesOfASave) {
    Begin();
    Put("leaf_1", {0, 0});
    Put("leaf_2", {1, 0}, {"crate", "cobweb"});
    Inbox().AddItem(Model("leaf_3"));
    Inbox().AddItem(Model("leaf_4"));
    Order({Some(1, "shell_1")});
    Order({Some(1, "shell_2")});

    // Each entry names a save record, the text to find and what replaces it: a cover in an item's
    // place, an unknown cover, a null cell, an unknown item in the inbox and an unknown item in a
    // quest. The damages add up, since each round saves what the previous one left.
    const std::vector<std::array<std::string, 3>> damages{
        {"MergeSaveData", "leaf_1", "cobweb"},
        {"MergeSaveData", "crate", "barrel"},
        {"MergeSaveData", R"(\{"active":true,"item":null\})", "null"},
        {"MergeRewardsSaveData", "leaf_3", "fern_3"},
        {"QuestsSaveData", "shell_1", "fern_1"},
    };
    for (const auto& [record, pattern, replacement] : damages) {
        Damage(record, pattern, replacement);
        EXPECT_FALSE(TakeErrors().empty()) << pattern;
    }
    // Of the 16 cells only (1, 0) is still filled: leaf_1 was lost, and the null cell came back as
    // an empty one. leaf_2 lost just its unknown cover.
    EXPECT_EQ(MainBoard().EmptyCells.size(), 15u);
    EXPECT_EQ(NameAt({1, 0}), "leaf_2+cobweb");
    EXPECT_THAT(Inbox().items, ElementsAre(&Model("leaf_4")));
    EXPECT_EQ(Quests().GetActiveQuests()->size(), 1u);
}

TEST_F(BoardTest, BringsSavedNumbersIntoRange) {
    Begin();
    Put("mill_1", {0, 0});
    Put("vine_1", {3, 0});
    Put("tree_1", {0, 3});
    for (const char* generator : {"mill_1", "vine_1", "tree_1"}) {
        // The pattern starts at the generator's own id and may not cross a closing bracket, which
        // keeps it from reaching the index of a later entry. $1 puts back all that stood before
        // the number.
        Damage("MergeSaveData", fmt::format(R"(("entityId":"{}"[^\]]*"lastIndexItem"):0)", generator), "$1:77");
    }
    // Only a sequence picks by the index; the others keep it as it was saved.
    EXPECT_EQ(At<GeneratorBehaviour>({0, 0}).lastIndexItem, 0);
    EXPECT_EQ(At<GeneratorBehaviour>({3, 0}).lastIndexItem, 77);
    EXPECT_EQ(At<GeneratorBehaviour>({0, 3}).lastIndexItem, 77);
    Damage("MergeSaveData", R"("chainIdx":0,"clickCount":0)", R"("chainIdx":-4,"clickCount":99)");
    EXPECT_EQ(At<GeneratorBehaviour>({0, 3}).lastIndexItem, 77);
    // A step of 9 is out of range, so the saved cooldown is dropped, yet the generator must still
    // have a step to work with.
    Damage("MergeSaveData", R"("spawnStep":0,"cooldown":\{)", R"("spawnStep":9,"cooldown":{)");
    EXPECT_FALSE(At<RechargeBehaviour>({0, 3}).cooldown);
    EXPECT_TRUE(At<RechargeBehaviour>({0, 3}).ActiveStep());
    Tap({0, 0});
    // One tap is enough here because the saved click count was far above what is needed; a fresh
    // vine_1 gives nothing on its first two taps.
    Tap({3, 0});
    EXPECT_EQ(Count("leaf_1"), 1);
    EXPECT_EQ(Count("leaf_2"), 1);

    // A negative amount counts as no charges, so the tap is refused with a shortage.
    Damage("MergeSaveData", R"("amount":3)", R"("amount":-3)");
    Tap({0, 0});
    EXPECT_THAT(shortages, ElementsAre("charges"));
}

TEST_F(BoardTest, AnnouncesAnItemsLifeInOrderAndOnlyOnce) {
    Begin();
    Items().OnItemCreatedPosition.Add(this, [this] { heard.emplace_back("position"); });
    // Each line ends with the number of leaf_1 on the board at the moment of the event. It shows
    // that creation is announced before the item is counted and destruction while it still is.
    const auto note = [this](const char* what) {
        return [this, what](EntityInstance& entity, const std::string& reason) {
            heard.push_back(fmt::format("{}{} {} {}", what, entity.model->ID, reason, Count("leaf_1")));
        };
    };
    Items().OnCoverCreatedSource.Add(this, note("+"));
    Items().OnItemCreatedSource.Add(this, note("+"));
    Items().OnCoverDestroyedSource.Add(this, note("-"));
    Items().OnItemDestroyedSource.Add(this, note("-"));

    EntityInstance& item = Put("leaf_1", {0, 0}, {"crate", "cobweb"});
    Items().DestroyItem(item, "Why");
    // The second call has to be ignored: no line with "Again" may appear, and the instance count
    // must not drop below zero.
    Items().DestroyItem(item, "Again");
    // Covers are announced from the inside out and before their item; destruction runs backwards,
    // with the outermost cover first and the item last.
    EXPECT_THAT(heard, ElementsAre("position", "+crate Test 0", "+cobweb Test 0", "+leaf_1 Test 0", "-cobweb Why 1",
                                   "-crate Why 1", "-leaf_1 Why 1"));
    EXPECT_EQ(Model("leaf_1").InstancesCount(), 0);
    EXPECT_EQ(NameAt({0, 0}), "");
}

TEST_F(BoardTest, MergesOnlyWhatBelongsTogether) {
    Begin();
    struct Case {
        std::string dragged, target;
        Names covers;
        std::string result;
    };
    // A cobweb on the target lets the merge through and is used up by it, while a crate blocks it.
    // leaf_4 ends its chain. key_1 dropped on key_2 gives key_3, but not the other way round, so
    // the direction matters.
    for (const auto& [dragged, target, covers, result] : std::vector<Case>{
             {"leaf_1", "leaf_1", {}, "leaf_2"},
             {"leaf_2", "leaf_2", {"cobweb"}, "leaf_3"},
             {"leaf_1", "leaf_1", {"crate"}, "leaf_1+crate"},
             {"leaf_1", "leaf_2", {}, "leaf_2"},
             {"leaf_4", "leaf_4", {}, "leaf_4"},
             {"leaf_1", "shell_1", {}, "shell_1"},
             {"key_1", "key_2", {}, "key_3"},
             {"key_2", "key_1", {}, "key_1"},
         }) {
        MainBoard().ClearAllFilledCells("Test");
        Put(dragged, {0, 0});
        Put(target, {3, 3}, covers);
        Drop({0, 0}, {3, 3});
        EXPECT_EQ(NameAt({3, 3}), result);
        // A result that starts with the target's name means that nothing merged, so the dragged
        // item must be back on its cell. For leaf_1 onto leaf_1 with a crate, "leaf_1+crate"
        // starts with "leaf_1", whereas a merge gives "leaf_2" and leaves the start empty.
        EXPECT_EQ(NameAt({0, 0}), result.starts_with(target) ? dragged : "") << result;
    }
    EXPECT_EQ(MergeChainModel::ChainByID("key")->MaxLevel(), 3);
}

TEST_F(BoardTest, AMergeBreaksOneCoverOfEachNeighbourAndTheQuestFollows) {
    Begin();
    Put("shell_1", {1, 2}, {"crate", "crate"});
    Put("key_1", {0, 0}, {"crate"});
    Put("key_1", {2, 2}, {"corner"});
    Put("key_1", {0, 1}, {"crate", "hedge"});
    Quest& quest = Order({Some(1, "shell_1")});

    Put("leaf_1", {1, 1});
    Put("leaf_1", {3, 3});
    // The merge at (1, 1) takes one of the two crates above it. The crate at (0, 0) survives
    // because it is only diagonal, while "corner" at (2, 2) does break from there. At (0, 1) the
    // hedge lies outermost, does not break and shields the crate beneath.
    Drop({3, 3}, {1, 1});
    EXPECT_EQ(NameAt({1, 2}), "shell_1+crate");
    EXPECT_EQ(NameAt({0, 0}), "key_1+crate");
    EXPECT_EQ(NameAt({2, 2}), "key_1");
    EXPECT_EQ(NameAt({0, 1}), "key_1+hedge+crate");
    EXPECT_FALSE(quest.CanBeComplete);

    Put("leaf_2", {3, 3});
    // The second merge on the same cell takes the last crate, and only then does shell_1 count for
    // the quest.
    Drop({3, 3}, {1, 1});
    EXPECT_TRUE(quest.CanBeComplete);
}

TEST_F(BoardTest, AnItemWithoutCoversObeysItsSettings) {
    Begin();
    // A tap would normally collect the coin; with dragging disallowed in its settings it has to
    // stay.
    Model("coin_1").GetSettings<MergeItemBaseSettings>()->allowDrag = false;
    Put("coin_1", {0, 0});
    Tap({0, 0});
    EXPECT_EQ(NameAt({0, 0}), "coin_1");
}

TEST_F(BoardTest, ALevelCoverOpensOnlyWhileTheBoardIsShownAndIsSavedOpen) {
    Begin();
    Put("leaf_1", {0, 0}, {"hedge"});
    SetPlayerLevel(4);
    MainBoard().DisableBehaviours();
    // The hedge opens at level 5, but the level is reached while the board is hidden, so the
    // opening has to wait for EnableBehaviours.
    SetPlayerLevel(5);
    EXPECT_EQ(NameAt({0, 0}), "leaf_1+hedge");

    // Saving here clears the pending changes, so Dirty below can only come from the opening of the
    // hedge.
    Get<SaveManager>().Save();
    MainBoard().EnableBehaviours();
    EXPECT_EQ(NameAt({0, 0}), "leaf_1");
    EXPECT_TRUE(Core().Dirty());

    SetPlayerLevel(4);
    Put("leaf_2", {1, 0}, {"hedge"});
    SetPlayerLevel(5);
    EXPECT_EQ(NameAt({1, 0}), "leaf_2");
}

}  // namespace
}  // namespace Fernhollow
