

/*
 * Plays the bag through the running game: items go in by being dragged onto the bag's button or
 * its board cell, and come out by a tap on a slot in its window. Gestures are sent as scripted
 * commands, while the outcome is read from the inventory model, the board and the views. The tests
 * start from a cleared board, and restarts check what the save keeps. Waits between steps matter,
 * because windows and moving items need time before the next gesture.
 */
#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Generators/MergeItemSpawnerCooldownBehaviour.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/MergeCoreManager.h"
#include "Engine/Object/Lists.h"
#include "Engine/Render/Camera.h"
#include "Engine/Text/Label.h"
#include "General/Entities/EntityInstance.h"
#include "General/Entities/EntityModel.h"
#include "Submodule/MergeInventory/InventoryManager.h"
#include "Submodule/MergeInventory/InventorySave.h"
#include "Submodule/MergeView/Items/IMergeItemView.h"
#include "Subsystem/Save/SaveManager.h"
#include "Subsystem/UI/UIManager.h"
#include "Subsystem/UI/UIWindow.h"
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {

namespace {

using enum GameResourceType;

class BagTest : public PlayTest {
protected:
    void SetUp() override {
        Start();
        ClearBoard();
    }

    static InventoryModel& Bag() { return Get<InventoryModel>(); }
    // A filled slot is open too, so empty and filled are added. The sum is the number of unlocked
    // slots whatever the bag holds.
    static int OpenSlots() { return Bag().EmptySlotsCount() + CountOf(Bag().StoredItems()); }
    static int Countable(const std::string& item) {
        return Get<MergeCoreManager>().GetAvailableForClaimCount(*EntityModel::ByName().At(item));
    }
    // The item must be a generator with a cooldown, since the behaviour is used without a check.
    static float RechargeLeft(const EntityInstance& item) {
        return item.GetBehaviour<MergeItemSpawnerCooldownBehaviour>()->cooldown->Remains();
    }

    // Passes through cell 3,4, which must be free. If the bag has no room the item stays on the
    // board, so a caller can tell the two cases apart by counting.
    void Store(const std::string& item) {
        Put(item, {3, 4});
        Run("wait 0.4\ndrag cell:3,4 name:BagButton\nwait 0.4");
    }
    void OpenBag() { Run("wait 0.5\ntap name:BagButton\nwait 0.5"); }
    // Looks in the window on top, so the bag must be open already. An index past the last slot
    // throws from at().
    void TapSlot(int index) {
        const auto& slots =
            Get<UIManager>().activeWindow()->GetObject().Find("Panel/Body/Pages/Items/Slots")->Children();
        Player().Tap(Camera::Main().WorldToScreen(slots.at(index)->Position()));
    }

    // Saves first and then replaces only the inventory's file, so the rest of the game comes back
    // as it was. In the other order the save could write over the text.
    void RestartWithSave(const std::string& text) {
        Get<SaveManager>().Save();
        Get<SaveManager>().SaveJsonToFile("InventorySave", text);
        Restart();
    }
};

// A recharge stands still in the bag and runs on once the basket is out. While stored, the basket
// is also left out of the count that orders use.
TEST_F(BagTest, AStoredGeneratorKeepsItsTimeAcrossARestartAndCountsForNoOrder) {
    const Ref<EntityInstance> basket = Put("basket_2", {3, 4});
    // The taps set a recharge going, so there is a remaining time to compare later.
    for (int tap = 0; tap < 12; ++tap) Run("tap cell:3,4\nwait 0.3");
    // Cell 3,0 holds the bag, so this drop stores the basket rather than moving it.
    Run("drag cell:3,4 cell:3,0\nwait 1");
    ASSERT_EQ(NameAt({3, 4}), "");
    const float left = RechargeLeft(*basket);

    Restart(3600);
    ASSERT_EQ(Bag().StoredItems().size(), 1u);
    const Ref<EntityInstance> stored = Bag().StoredItems().front();
    EXPECT_EQ(Countable("basket_2"), 0);

    OpenBag();
    TapSlot(0);
    // The hour spent closed has taken nothing off the time. The tolerance covers the frames that
    // pass while the basket is taken out.
    EXPECT_NEAR(RechargeLeft(*stored), left, 0.2f);
    ASSERT_EQ(Countable("basket_2"), 1);
    Run("wait 2");
    // Two seconds on the board take two seconds off: with 60 left in the bag, 58 would be left
    // here.
    EXPECT_NEAR(RechargeLeft(*stored), left - 2, 0.2f);
    EXPECT_TRUE(IMergeItemView::Of(stored)->ViewObject().ActiveInHierarchy());

    Restart();
    EXPECT_TRUE(Bag().StoredItems().empty());
    ASSERT_EQ(Countable("basket_2"), 1);
}

TEST_F(BagTest, AStoredItemShowsWhatItFetchesAndOpensItsChainFromItsCorner) {
    Store("flower_3");
    Store("basket_2");
    OpenBag();
    const SceneObject& slots = *Get<UIManager>().activeWindow()->GetObject().Find("Panel/Body/Pages/Items/Slots");
    // Joins the text of the labels under the slot's tag, so a tag without a label reads as an
    // empty string.
    const auto tag = [&](size_t slot) {
        const SceneObject& worth = *slots.Children().at(slot)->Find("Slot/Item/Worth");
        std::string shown;
        for (const Label* label : worth.GetComponentsInChildren<Label>()) shown += label->Text();
        return shown;
    };
    EXPECT_EQ(tag(0), "4");
    EXPECT_EQ(tag(1), "");

    Run("tap name:Slot/Item/Model/Chain/Button\nwait 0.5");
    EXPECT_EQ(State().windows, (Names{"MergeInventoryWindow", "MergeChainWindow"}));
    // The window is about a kind of item, so it offers nothing for a board item.
    EXPECT_EQ(Run("targets").find("Yours"), std::string::npos);
}

TEST_F(BagTest, NothingIsLostToAFullBagOrAFullBoard) {
    // Four slots are open at the start. The fifth flower finds no room and stays on the board,
    // which is why one is still countable.
    for (int i = 0; i < 5; ++i) Store("flower_3");
    EXPECT_EQ(Bag().StoredItems().size(), 4u);
    EXPECT_EQ(Countable("flower_3"), 1);

    while (const BoardCell* cell = Get<BoardsManager>().currentBoard->GetRandomEmptyCell()) Put("flower_8", cell->pos);
    Run("wait 3");
    OpenBag();
    // With no free cell to land in, the item must stay in its slot.
    TapSlot(1);
    EXPECT_EQ(Bag().StoredItems().size(), 4u);

    // Frees exactly one cell, so the next item taken out can land only there.
    Get<ItemsManager>().DestroyItem(*Cell({0, 8}).item, "Test");
    TapSlot(1);
    EXPECT_EQ(NameAt({0, 8}), "flower_3");
}

TEST_F(BagTest, AnItemMadeJustAfterStoringAnotherStaysInSight) {
    Put("flower_3", {3, 4});
    // No wait follows the drag, so the next item is made while the first is still being put away.
    // Hiding the stored item must not hide the new one.
    Run("wait 0.4\ndrag cell:3,4 name:BagButton");
    const Ref<EntityInstance> next = Put("flower_4", {2, 4});
    Run("wait 2");
    EXPECT_TRUE(IMergeItemView::Of(next)->ViewObject().ActiveInHierarchy());
}

TEST_F(BagTest, SlotsCostTheTicketFirstThenRisingPricesAndNothingOnceAllAreOpen) {
    SetBalance(Coins, 80);
    OpenBag();
    // The first slot takes the ticket and leaves 80 coins; the second costs 50 and leaves 30. The
    // third costs more than that, so the bank opens and the count stays at 4 + 2 = 6.
    for (const int coinsLeft : {80, 30}) {
        Run("tap name:BuySlot\nwait 0.2");
        EXPECT_EQ(Balance(Coins), coinsLeft);
    }
    Run("tap name:BuySlot\nwait 1");
    EXPECT_EQ(State().windows, Names{"BankGroupsList"});
    EXPECT_EQ(OpenSlots(), 6);

    SetBalance(Coins, 10000);
    while (Bag().GetInactiveSlot()) Bag().BuySlot();
    // The loop has stopped because no locked slot is left, so one more purchase must charge
    // nothing.
    const int coins = Balance(Coins);
    Bag().BuySlot();
    EXPECT_EQ(Balance(Coins), coins);

    Restart();
    OpenBag();
    EXPECT_EQ(OpenSlots(), 20);
    EXPECT_THAT(Run("targets"), testing::Not(testing::HasSubstr("BuySlot")));
}

// A save without slots is filled up to 20, and the open ones are worked out from the purchases. A
// count of -3 is read as 0 and leaves the first 4 open; a count of 2 opens 4 + 2 = 6.
TEST_F(BagTest, AShortSaveIsPaddedWithTheSlotsThatWerePaidFor) {
    for (const auto& [bought, open] : {std::pair{-3, 4}, {2, 6}}) {
        RestartWithSave(R"({"slots": [], "buyedCount": )" + std::to_string(bought) + "}");
        EXPECT_EQ(Bag().slots.size(), 20u);
        EXPECT_EQ(Bag().buyedCount, std::max(0, bought));
        EXPECT_EQ(OpenSlots(), open);
    }
}

}  // namespace

}  // namespace Fernhollow
