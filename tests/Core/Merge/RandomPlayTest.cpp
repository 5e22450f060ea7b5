/*
 * Plays thousands of random moves and compares, after each one, the board with the counts kept
 * elsewhere: instances per model, available items, quest amounts and balances. Every 199th move it
 * also saves, restarts and compares the state before and after. The random numbers come from a
 * seed given as the test parameter, so a failing seed can be played again, and the trace names the
 * move.
 */
#include "Core/Merge/Generators/MergeItemSpawnerCooldownBehaviour.h"
#include "Core/Merge/Selection/MergeItemUIInfoManager.h"
#include "Core/Merge/Selling/MergeSellItemsManager.h"
#include "Engine/Object/Lists.h"
#include "Engine/Serialization/Json.h"
#include "Engine/System/Maths/Random.h"
#include "tests/Core/Merge/Support/MergeTest.h"

namespace Fernhollow {
namespace {

/// Plays whatever the rules allow, at random, and checks after every move that the books balance.
class RandomPlayTest : public MergeTest, public testing::WithParamInterface<int> {
protected:
    void Move() {
        // The limits are cumulative: a move's share in 100 is the gap to the limit before it, for
        // example 24 for the drop between 58 and 82.
        const int roll = _random.Range(0, 100);
        if (roll < 12) return PutAnything();
        if (roll < 16) return Screen().InvokeGetReward();
        if (roll < 20) return Screen().InvokeItemSellUndo();
        if (roll < 26) return TakeOrFillAnOrder();
        if (roll < 34) return Pass(_random.Range(0.f, 70.f));
        if (roll < 35) return SetPlayerLevel(_random.Range(1, 8));
        if (roll < 36) return MainBoard().IsActive ? MainBoard().DisableBehaviours() : MainBoard().EnableBehaviours();
        if (roll < 38) return TopUp();
        // Everything below needs an item to act on.
        if (MainBoard().FilledCells.empty()) return;

        const Vec2Int cell = Pick(MainBoard().FilledCells)->pos;
        Screen().SetSelectedItem(&At(cell));
        if (roll < 58) return Tap(cell);
        if (roll < 82) return DropSomewhere(cell);
        if (roll < 85) return Items().DestroyItem(At(cell), "Test");
        if (roll < 87) return SkipRecharge(cell);
        if (auto* action = Get<MergeItemUIInfoManager>().GetAction(At(cell))) action->InvokeAction();
    }

    // A failed assertion only leaves this method, so the caller has to wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the play.
    void CheckBooks() {
        Board& board = MainBoard();
        OrderedSet<EntityInstance*> placed;
        OrderedMap<std::string, int> alive, claimable;
        for (BoardCell* cell : board.AllCells) {
            ASSERT_EQ(board.EmptyCells.Contains(cell), !cell->item);
            // Each cell must be in exactly one of the two lists.
            ASSERT_NE(board.EmptyCells.Contains(cell), board.FilledCells.Contains(cell));
            if (!cell->item) continue;
            const auto& item = MergeItemBaseBehaviour::Of(*cell->item);
            // Add fails for an item that is already in the set, which catches one item standing on
            // two cells.
            ASSERT_TRUE(placed.Add(cell->item) && !item.IsGone() && item.boardCell == cell) << NameAt(cell->pos);
            ++alive[cell->item->model->ID];
            claimable[cell->item->model->ID] += item.AllowClaim;
        }
        // A sold item is kept so that the sale can be undone: it is off the board but still counts
        // as an instance.
        if (EntityInstance* sold = Get<MergeSellItemsManager>().CurrentEntity) {
            ASSERT_FALSE(placed.Contains(sold));
            ++alive[sold->model->ID];
        }
        ASSERT_EQ(Core().AvailableItems.size(), placed.size());
        // Looks at every model, not just those on the board; one without items reads 0 from the
        // map and must have no instances left.
        for (const EntityModel* model : EntityModel::Objects())
            ASSERT_EQ(model->InstancesCount(), alive[model->ID]) << model->ID;

        for (const Quest* quest : *Quests().GetActiveQuests()) {
            for (const auto& element : quest->requirements) {
                // A quest may count only items that can be claimed, so covered ones that do not
                // allow it are left out.
                ASSERT_EQ(element->AvailableAmount(), claimable[element->As<MergeItemQuestElement>()->entityModel->ID]);
            }
        }
        for (const GameResourceType type : {Coins, Crystals, Energy}) ASSERT_GE(Balance(type), 0);
    }

    /// Read from the live game rather than from its files, so that a change which was never marked for saving shows.
    std::string State() {
        MergeSaveData boards;
        Get<BoardsManager>().SaveBoards(boards);
        // A timer's phase only says whether a frame has passed since it started.
        std::string state = Json::ToText(boards);
        // The digit follows the eight characters of "phase": with its quotes and colon. Once it is
        // 0 the search no longer matches there and moves on.
        for (size_t at = 0; (at = state.find("\"phase\":1", at)) != std::string::npos;) state[at + 8] = '0';

        for (const auto& model : Inbox().items) state += " " + model->ID;
        for (const Quest* quest : *Quests().GetActiveQuests()) state += Json::ToText(quest->Save());
        return state + fmt::format(" {} {}", Balance(Coins), Balance(Crystals));
    }

    /// Ends the waits that ran out while the board was hidden, which loading would end too.
    void SettleAndSave() {
        MainBoard().EnableBehaviours();
        // The waits end during a frame, so frames must pass between enabling the board and saving.
        Frames();
        Get<SaveManager>().Save();
    }

    int _merges = 0;
    int _ordersFilled = 0;

private:
    template <class List>
    typename List::value_type Pick(const List& list) {
        // The list must not be empty: the upper limit is exclusive, and with no elements there is
        // no valid index. Callers check first where a list can run empty.
        return list[_random.Range(0, CountOf(list))];
    }

    std::string CommonItem() { return Pick(Names{"leaf_1", "leaf_1", "leaf_2", "leaf_3", "shell_1", "shell_2"}); }

    std::string AnyItem() {
        const EntityModel* model = Pick(EntityModel::Objects());
        // Some models have no item settings and cannot stand on a cell by themselves, so a common
        // item replaces them.
        return model->GetSettings<MergeItemBaseSettings>() ? model->ID : CommonItem();
    }

    void PutAnything() {
        if (MainBoard().EmptyCells.empty()) return;
        // Six of the ten entries are empty, so most items arrive uncovered and can merge.
        const Names covers =
            Pick(std::vector<Names>{{}, {}, {}, {}, {}, {}, {"crate"}, {"corner", "cobweb"}, {"hedge"}, {"ribbon"}});
        const std::string item = AnyItem();
        Put(item, Pick(MainBoard().EmptyCells)->pos, covers);
    }

    void TakeOrFillAnOrder() {
        // A copy, because completing or removing a quest changes the active list during the loop.
        const QuestList quests = *Quests().GetActiveQuests();
        for (Quest* quest : quests) _ordersFilled += Quests().TryCompleteQuest(*quest, "Test");
        // Making room when three were active keeps the orders from piling up.
        if (quests.size() >= 3) Quests().RemoveQuest(*quests.front());
        // The second requirement and the second reward draw an amount of 0 or 1, so orders with an
        // empty part are played too.
        Order({Some(1, CommonItem()), Some(_random.Range(0, 2), CommonItem())},
              {Some(2, AnyItem(), _random.Range(0, 2)), Amount(3, Coins)});
    }

    void TopUp() {
        Exchange().TryGiveResource(*Amount(15, Crystals), "Test");
        // Takes away all coins, so that play also goes on with an empty purse.
        Resources().AddResource(Coins, -Balance(Coins), "Test");
    }

    /// Onto its twin, if it has one.
    void DropSomewhere(Vec2Int from) {
        if (!At<MergeItemBaseBehaviour>(from).AllowDrag) return;
        Vec2Int to = Pick(MainBoard().AllCells)->pos;
        for (const BoardCell* cell : MainBoard().FilledCells) {
            // The last cell with the same model wins; without one the random cell stays, which may
            // even be the item's own.
            if (cell->pos != from && cell->item->model == At(from).model) to = cell->pos;
        }
        // Bound before the drop because a merge empties the cell; afterwards At(from) could not
        // find the dragged item to ask why it went.
        const auto& held = At<MergeItemBaseBehaviour>(from);
        Drop(from, to);
        _merges += held.DestroyReason == "Merge";
    }

    void SkipRecharge(Vec2Int cell) {
        if (auto* recharge = At(cell).GetBehaviour<MergeItemSpawnerCooldownBehaviour>())
            Core().OnSkipSpawner(*recharge);
    }

    Random _random{static_cast<uint64_t>(GetParam())};
};

TEST_P(RandomPlayTest, KeepsTheBooksAndReloadsAsItWasSaved) {
    Begin();
    for (int move = 1; move <= 4000; ++move) {
        SCOPED_TRACE(move);
        const bool reloads = move % 199 == 0;
        // Saving before the move leaves only this move's changes unsaved. If one of them was not
        // marked for saving, the restart loses it and the states differ.
        if (reloads) SettleAndSave();
        Move();
        ASSERT_NO_FATAL_FAILURE(CheckBooks());
        if (reloads) {
            const std::string before = State();
            SaveAndRestart();
            ASSERT_EQ(State(), before);
            // Only after the comparison, since enabling the board can end waits and so change the
            // state.
            MainBoard().EnableBehaviours();
        } else if (move % 2 == 0) {
            Get<SaveManager>().Save();
        }
    }
    // Guards against a play that passes because hardly anything happened.
    EXPECT_GT(_merges, 30);
    EXPECT_GT(_ordersFilled, 30);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace Fernhollow
