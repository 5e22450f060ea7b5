/*
 * Tests buying energy and the item shop: prices that rise with each purchase and fall back after a
 * day, slots that follow the orders and the board, and saves that are damaged or out of date. Most
 * tests unlock the shop first, since its slots stay empty until then. Balances, prices and slots
 * are read from the managers, while taps go through the real windows.
 */
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Label.h"
#include "Game/Shop/Energy/BuyEnergyManager.h"
#include "Game/Shop/Items/MergeItemsShopManager.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/Quests/QuestsManager.h"
#include "Subsystem/MechanicNotifications/MechanicsStatusesManager.h"
#include "tests/Play/Support/ShopPlayTest.h"

namespace Fernhollow {

namespace {

constexpr double Day = 24 * 3600;

class MarketTest : public ShopPlayTest {
protected:
    // Looked up on each call and not kept, so it can be used on both sides of a restart.
    static MergeItemsShopManager& Shop() { return Get<MergeItemsShopManager>(); }
    static int EnergyPrice() { return Get<BuyEnergyManager>().EnergyCurrentQuest().GetFirstRequire()->amount; }

    static void Unlock() { Get<MechanicsStatusesManager>().SetMechanicStatus("ItemsShop", EMechanicStatus::Opened); }

    /// Makes the first order ask for this item instead.
    static void Order(const std::string& item) {
        const auto& quest = Get<QuestsManager>().GetActiveQuests("BrookQuest")->front();
        quest->requirements = {New<MergeItemQuestElement>(*EntityModel::ByName().At(item), 1)};
    }

    // Runs out of energy at the generator and buys more in the window that opens. The first tap
    // may only select the generator, hence the second. A failed ASSERT leaves just this helper,
    // not the test that called it.
    void RefillFromGenerator() {
        SetBalance(Energy, 0);
        Run("tap cell:3,3\nwait 0.5");
        if (TopWindow().empty()) Run("tap cell:3,3\nwait 0.5");
        ASSERT_EQ(TopWindow(), "NotEnoughEnergyWindow");
        Run("tap name:NotEnoughEnergyWindow/Panel/Body/Buy\nwait 1");
    }
};

// The second refill costs 10 crystals (40 to 30) and the third 20 (30 to 10). The fourth would
// cost 40 with 10 left, so the bank opens and the energy stays at 0. A minute later the price is
// still 40; a day later it is 10.
TEST_F(MarketTest, EnergyGetsDearerUntilTheNextDay) {
    for (const int crystalsLeft : {40, 30, 10}) {
        RefillFromGenerator();
        EXPECT_EQ(Balance(Energy), 100);
        EXPECT_EQ(Balance(Crystals), crystalsLeft);
    }
    RefillFromGenerator();
    EXPECT_EQ(Balance(Energy), 0);
    EXPECT_EQ(TopWindow(), "BankGroupsList");

    Restart(60);
    EXPECT_EQ(EnergyPrice(), 40);
    Restart(Day);
    Run("wait 0.1");
    EXPECT_EQ(EnergyPrice(), 10);
}

// WatchDirty notes the dirty flag at each event. An energy purchase is marked between its two
// events, giving false and then true; a shop purchase is marked after both, giving false twice and
// a dirty manager at the end.
TEST_F(MarketTest, EachPurchaseIsMarkedForSavingAfterItsNewsIsOut) {
    BuyEnergyManager& energy = Get<BuyEnergyManager>();
    WatchDirty(energy.OnPriceUpdate, energy);
    WatchDirty(energy.OnMergeItemBought, energy);
    SetBalance(Crystals, 100);
    // Clears marks left by the setup, which would otherwise make the flag true from the start.
    energy.SetDirty(false);
    ASSERT_TRUE(energy.BuyMergeItem());
    EXPECT_EQ(dirtyAtEvents, (std::vector{false, true}));

    dirtyAtEvents.clear();
    Order("wood_4");
    Unlock();
    WatchDirty(Shop().OnShopUpdate, Shop());
    WatchDirty(Shop().OnItemBuy, Shop());
    Shop().SetDirty(false);
    ASSERT_TRUE(Shop().BuySlotItem(*Shop().Slots().at(2)));
    EXPECT_EQ(dirtyAtEvents, (std::vector{false, false}));
    EXPECT_TRUE(Shop().Dirty());
}

TEST_F(MarketTest, ADamagedEnergyRecordStillResets) {
    Get<BuyEnergyManager>().BuyEnergy();
    Tamper<BuyEnergySave>([](BuyEnergySave& save) {
        // Steps out of range on both sides and a timer that is not running. Step 99 reads as the
        // price of 40, the negative step still allows a purchase, and the daily reset still comes.
        save.Step = 99;
        save.MergeItemStep = -1;
        save.Timer = TimerSave::Empty();
    });
    EXPECT_EQ(EnergyPrice(), 40);
    EXPECT_TRUE(Get<BuyEnergyManager>().BuyMergeItem());
    Run("clock +86400\nwait 0.1");
    EXPECT_EQ(EnergyPrice(), 10);
}

TEST_F(MarketTest, SellsWhatThePlayerCannotMakeAndKeepsItOverARestart) {
    // The order has to be in place before the shop opens, because the slots are filled at that
    // point.
    Order("wood_4");
    Unlock();
    ASSERT_EQ(Shop().Slots().at(2)->Item->ID, "wood_4");
    Run("tap name:Top/Energy\nwait 1");
    ASSERT_TRUE(Shop().BuySlotItem(*Shop().Slots()[2]));
    EXPECT_EQ(Balance(Crystals), 33);
    EXPECT_EQ(InboxCount(), 1);

    Restart(3600);
    const MergeItemsShopSlot& slot = *Shop().Slots().at(2);
    EXPECT_EQ(slot.Left, 0);
    EXPECT_EQ(slot.Price->amount, 7);
    // The timer runs for four hours. One hour and a few moments have passed, so it shows just
    // under three.
    EXPECT_EQ(Shop().TimeLeftStr(), "2h 59m");
    EXPECT_FALSE(Shop().BuySlotItem(*Shop().Slots()[2]));
}

TEST_F(MarketTest, AnOrderShowsThatItsItemIsOnSale) {
    // Locating throws when the marker is not there, which is the case as long as the shop is
    // locked.
    EXPECT_ANY_THROW(Player().LocateEvenIfCovered("name:Requirement/Shop"));
    Unlock();
    Run("wait 0.1");
    EXPECT_NO_THROW(Player().LocateEvenIfCovered("name:Requirement/Shop"));
}

// The first refresh costs 5 and the next one 10; after a day the price is 5 again.
TEST_F(MarketTest, RefreshesOnlyOnceUnlockedAndItsPriceFallsBackDaily) {
    EXPECT_FALSE(Shop().BuyUpdate());
    EXPECT_THAT(Shop().Slots(), testing::IsEmpty());
    Unlock();
    Run("tap name:Top/Energy\nwait 1\ntap name:Items/Refresh/Buy\nwait 0.5");
    EXPECT_EQ(Balance(Crystals), 35);
    EXPECT_EQ(Shop().ShopUpdatePrice().amount, 10);
    Run("clock +86400\nwait 0.1");
    EXPECT_EQ(Shop().ShopUpdatePrice().amount, 5);
}

TEST_F(MarketTest, WhileLockedItsTimerHasNoTimeToName) {
    Run("tap name:Top/Energy\nwait 1");
    SceneObject& items = *Get<UIManager>().activeWindow()->rootPanel->Find("Body/Scroll/Content/Items");
    EXPECT_EQ(items.Find("Header/Note")->GetComponent<Label>()->Text(), "Refresh in: ");
    Unlock();
    Run("wait 0.5");
    // The window stays open while the shop unlocks, so the label has to pick up the time by
    // itself. The pattern must match the whole text.
    EXPECT_THAT(items.Find("Header/Note")->GetComponent<Label>()->Text(),
                testing::MatchesRegex("Refresh in: [0-9]+h [0-9]+m"));
}

TEST_F(MarketTest, ClosedUnderAnItemsChainItOpensBrightAgain) {
    Unlock();
    Run("tap name:Top/Energy\nwait 1\ntap name:item_slot/Info\nwait 1");
    // Taken while the chain window lies on top, so this is the shop's own backdrop. The pointer is
    // weak and is read again after reopening, which relies on the window object being reused.
    const Weak<SceneObject> backdrop = Get<UIManager>().Windows().front()->rootPanel->Find("Backdrop");
    EXPECT_TRUE(backdrop->ActiveSelf());
    Get<UIManager>().CloseAllWindows(true);
    Run("wait 1\ntap name:Top/Energy\nwait 1");
    EXPECT_FALSE(backdrop->ActiveSelf());
}

TEST_F(MarketTest, WithoutAGeneratorASlotIsLeftOutAndTheTimerRuns) {
    ClearBoard();
    Order("wood_4");
    Unlock();
    // With a generator on the board there are three slots; here the one for the ordered item is
    // missing.
    EXPECT_EQ(Shop().Slots().size(), 2);
    EXPECT_THAT(Shop().TimeLeftStr(), testing::AnyOf("4h 0m", "3h 59m"));
}

TEST_F(MarketTest, ASaveThatNoLongerFitsIsFilledAnew) {
    Unlock();
    using Save = MergeItemsShopSaveData;
    const std::function<void(Save&)> damages[] = {
        [](Save& save) { save.Slots[1].ItemID = "gone"; },
        [](Save& save) { save.Slots.push_back(save.Slots[0]); },
    };
    // An unknown item or a fourth slot makes the whole record unfit, so it is reported and filled
    // anew with three slots.
    for (const auto& damage : damages) {
        Tamper(damage);
        ExpectError("no longer fits");
        EXPECT_EQ(Shop().Slots().size(), 3);
    }
    // These values are out of range but the record still fits, so they are brought into range:
    // Left becomes 0, and step 99 gives a refresh price of 20.
    Tamper<Save>([](Save& save) {
        save.Slots[0].Left = -4;
        save.UpdateTimerStep = 99;
    });
    EXPECT_EQ(Shop().Slots()[0]->Left, 0);
    EXPECT_EQ(Shop().ShopUpdatePrice().amount, 20);
}

}  // namespace

}  // namespace Fernhollow
