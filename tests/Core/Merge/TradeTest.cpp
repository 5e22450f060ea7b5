/*
 * Covers what leaves the board as payment and what comes back: quest prices, rewards that wait for
 * room, and sales with their undo. Each test begins on an enabled, empty board with 6 coins, and
 * the expected balances are counted from there. Sales go through the screen model's selection or
 * the info manager's button, as in play, and through the sales manager directly where only the
 * refusal matters.
 */
#include "Core/Merge/Rewards/MergeDiscoveryManager.h"
#include "Core/Merge/Selection/MergeItemUIInfoManager.h"
#include "Core/Merge/Selling/MergeItemSellAction.h"
#include "Core/Merge/Selling/MergeSellItemsManager.h"
#include "General/Quests/Requirements/IQuestRequirementsHolder.h"
#include "tests/Core/Merge/Support/MergeTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Vec2Int Home{0, 0};

class TradeTest : public MergeTest {
protected:
    void SetUp() override { Begin(); }

    MergeSellItemsManager& Sales() { return Get<MergeSellItemsManager>(); }
    MergeDiscoveryManager& Discovery() { return Get<MergeDiscoveryManager>(); }

    // The sale acts on the selected item, so the selection must come first, and the cell must hold
    // an item.
    void Sell(Vec2Int cell) {
        Screen().SetSelectedItem(&At(cell));
        Screen().InvokeItemSell();
    }
};

TEST_F(TradeTest, APriceAddsUpItsItemsAndSparesTheLocked) {
    Put("leaf_1", {0, 0});
    Put("leaf_1", {1, 0}, {"ribbon"});
    Put("leaf_1", {2, 0}, {"bubble"});
    // Either element could be met alone, but together they ask for three, and only the plain item
    // and the one under the ribbon can be spent. The bubble keeps its leaf out of the count.
    EXPECT_FALSE(Exchange().TryApplyExchange(*Deal({Some(2, "leaf_1"), Some(1, "leaf_1")}), "Test"));
    EXPECT_FALSE(Exchange().TryTakeResource(*Some(2, "leaf_1"), "Test"));
    // A refused price takes nothing, not even the part that was there.
    EXPECT_EQ(Count("leaf_1"), 3);

    EXPECT_TRUE(Exchange().TryApplyExchange(*Deal({Some(1, "leaf_1"), Some(1, "leaf_1")}), "Test"));
    EXPECT_EQ(Count("leaf_1"), 1);
    EXPECT_EQ(NameAt({2, 0}), "leaf_1+bubble");
}

// Two quests ask for the same item, so losing one of them must not clear the mark. Once both are
// gone the status falls back to NotDiscovered, because no leaf_3 was ever on the board.
TEST_F(TradeTest, AnItemIsMarkedUntilTheLastQuestForItGoes) {
    using enum MergeDiscoveryManager::ItemStatus;
    Quest& first = Order({Some(1, "leaf_3")});
    Quest& second = Order({Some(2, "leaf_3")});
    Quests().RemoveQuest(first);
    EXPECT_EQ(Discovery().GetStatus("leaf_3"), NeedByQuest);
    EXPECT_TRUE(Get<IQuestRequirementsHolder>().IsRequiredByQuest("leaf_3"));
    Quests().RemoveQuest(second);
    EXPECT_EQ(Discovery().GetStatus("leaf_3"), NotDiscovered);
    EXPECT_FALSE(Get<IQuestRequirementsHolder>().IsRequiredByQuest("leaf_3"));
}

TEST_F(TradeTest, ARewardOnTheBoardIsCountedAndDiscovered) {
    Quest& waiting = Order({Some(1, "shell_3")});
    Exchange().TryGiveResource(*Some(1, "shell_3", true), "Test");
    EXPECT_TRUE(waiting.CanBeComplete);
    EXPECT_TRUE(Discovery().IsDiscovered(Model("shell_3")));
}

// The board is full, with fifteen keys around one leaf. Paying the leaf frees one cell for three
// rewards, so the first shell_3 lands there and the other two items queue in order.
TEST_F(TradeTest, RewardsWithoutRoomWaitInTheInbox) {
    Put("leaf_1", Home);
    Fill("key_1");
    ASSERT_TRUE(Quests().TryCompleteQuest(
        Order({Some(1, "leaf_1")}, {Some(2, "shell_3", true), Some(1, "leaf_4", true)}), "Test"));
    EXPECT_EQ(NameAt(Home), "shell_3");

    Reload();
    Screen().InvokeGetReward();
    EXPECT_THAT(shortages, ElementsAre("space"));
    EXPECT_THAT(Inbox().items, ElementsAre(&Model("shell_3"), &Model("leaf_4")));

    // Saving first leaves the reordering as the only change, so the reload shows that the new
    // order is itself written.
    Get<SaveManager>().Save();
    Inbox().SetFirstInInbox("leaf_4");
    Reload();
    EXPECT_EQ(Screen().nextReward, &Model("leaf_4"));

    MainBoard().ClearAllFilledCells("Test");
    // Three taps for two rewards: the last one finds the inbox empty and must do nothing.
    for (int tap = 0; tap < 3; ++tap) Screen().InvokeGetReward();
    EXPECT_EQ(MainBoard().FilledCells.size(), 2u);
    EXPECT_FALSE(Screen().nextReward);
}

TEST_F(TradeTest, ASaleCanBeUndoneUntilItsCellIsTaken) {
    Put("chest_1", Home);
    Put("tree_1", {3, 3});
    Fill("key_1");
    Quest& quest = Order({Some(1, "chest_1")});
    // The same button sells and then undoes, so it is fetched once and kept while its item is off
    // the board.
    MergeItemActionModel& button = *Get<MergeItemUIInfoManager>().GetAction(At(Home));

    Screen().SetSelectedItem(&At(Home));
    button.InvokeAction();
    Frames(2);
    EXPECT_EQ(NameAt(Home), "");
    // The 6 coins of the start and 1 for a first-level item; the undo takes that coin back.
    EXPECT_EQ(Balance(Coins), 7);
    EXPECT_FALSE(quest.CanBeComplete);

    button.InvokeAction();
    EXPECT_EQ(Screen().selectedItem, &At(Home));
    EXPECT_EQ(Balance(Coins), 6);
    EXPECT_TRUE(quest.CanBeComplete);
    // The returned chest drops into the freed cell and goes on with leaf_2, the second entry of
    // its sequence. The sale and its undo did not start the sequence over.
    Items().DestroyItem(At({1, 0}), "Test");
    Frames();
    EXPECT_EQ(NameAt({1, 0}), "leaf_2");

    Sell(Home);
    // The tree's spawn takes Home, the only free cell. That closes the undo: the sold chest is
    // destroyed and the selection moves to the new item.
    Tap({3, 3});
    EXPECT_FALSE(Sales().CurrentEntity);
    EXPECT_EQ(Screen().selectedItem, &At(Home));
    EXPECT_EQ(Model("chest_1").InstancesCount(), 0);
    Reload();
    EXPECT_THAT(ReadSave("MergeSellItemsSaveData"), HasSubstr(R"("selledItems":["chest_1"])"));
}

TEST_F(TradeTest, AnUndoNeedsASaleItsPriceAndRoom) {
    Sales().OnItemSellUndo.Add(this, [this] { heard.emplace_back("undone"); });
    // Nothing has been sold yet, so this must pass without an undo being announced.
    Screen().InvokeItemSellUndo();

    Put("leaf_4", Home);
    Fill("key_1");
    Sell(Home);
    // 6 + 4 - 7 leaves 3 coins, one short of the 4 that leaf_4 was sold for.
    Resources().AddResource(Coins, -7, "Test");
    Screen().InvokeItemSellUndo();

    Resources().AddResource(Coins, 1, "Test");
    // The price can be paid again, but this key fills the last cell. The undo is refused and the
    // sale stays open.
    Exchange().TryGiveResource(*Some(1, "key_1", true), "Test");
    Screen().InvokeItemSellUndo();
    EXPECT_EQ(Balance(Coins), 4);
    EXPECT_TRUE(Screen().itemSelled);
    EXPECT_TRUE(heard.empty());

    Items().DestroyItem(At({2, 2}), "Test");
    // Room anywhere is enough: the leaf returns to {2, 2} and not to Home, and costs the last 4
    // coins.
    Screen().InvokeItemSellUndo();
    EXPECT_EQ(NameAt({2, 2}), "leaf_4");
    EXPECT_EQ(Balance(Coins), 0);
}

TEST_F(TradeTest, NothingIsSoldThatIsLockedOrCannotBePaidFor) {
    EXPECT_FALSE(Sales().SellItem(&Put("leaf_1", Home, {"cobweb"})));
    // The covers leave the sell button where it is; it is the sale that they refuse.
    Screen().SetSelectedItem(&At(Home));
    MergeItemActionModel* action = Get<MergeItemUIInfoManager>().GetAction(At(Home));
    ASSERT_TRUE(action && action->Is<MergeItemSellAction>());
    const int coins = Balance(Coins);
    action->InvokeAction();
    EXPECT_EQ(NameAt(Home), "leaf_1+cobweb");
    EXPECT_EQ(Balance(Coins), coins);

    // The price is changed on the model before the item is spawned, so this leaf_2 would sell for
    // 6 crystals. The sale is refused, the item stays, and the balance keeps its 95.
    Model("leaf_2").GetSettings<MergeItemBaseSettings>()->sellPrice = Amount(6, Crystals);
    EXPECT_FALSE(Sales().SellItem(&Put("leaf_2", {1, 0})));
    EXPECT_EQ(MainBoard().FilledCells.size(), 2u);
    EXPECT_EQ(Balance(Crystals), 95);
}

}  // namespace
}  // namespace Fernhollow
