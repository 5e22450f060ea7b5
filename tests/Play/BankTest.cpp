/*
 * Plays the shop from its store screen, its windows and its models, and checks what a purchase
 * takes, gives and records. Some purchases are taps on the shown price and others call the item
 * directly, to get past the interface or to save steps. An item's step is the number left in
 * stock, which falls with a purchase and returns when its group's timer runs out or a restock is
 * paid for. Several tests set balances that cover exact sums, so that the next purchase must fail
 * and lead elsewhere.
 */
#include <filesystem>

#include "Core/Bank/BankManager.h"
#include "Core/Bank/BankSave.h"
#include "Core/Bank/BankTypes.h"
#include "Core/Bank/Views/BankItemWidget.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Shop/ShopView.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/Logic/RegeneratedResource.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "Submodule/MergeView/MergeWindowType.h"
#include "Subsystem/Game/GameStateController.h"
#include "Subsystem/Game/GameplayType.h"
#include "Subsystem/MVVM/ViewModelContainer.h"
#include "Subsystem/UI/PetsWindowType.h"
#include "Subsystem/UI/UISettings.h"
#include "tests/Play/Support/ShopPlayTest.h"
#include "tools/drive/Sight.h"

namespace Fernhollow {

namespace {

class BankTest : public ShopPlayTest {
protected:
    // The group goes along as the screen's argument and decides where the store opens. The wait
    // lets the switch finish before anything is tapped.
    void OpenStore(const MultiEnum& group) {
        Get<GameStateController>().SwitchGame(GameplayTypeExtended::SHOP, true, nullptr, ShopView::Args{group});
        Run("wait 1");
    }
    // Reads the list window wherever it lies in the stack, so it also works while another window
    // covers it. The window must have been shown before.
    static IModel* ListedPage() { return Get<UIManager>().GetWindow(BankWindowType::BankGroupsList)->root->Model(); }
    /// Three in stock, for 15 coins and then 25.
    static BankItem& Spark() { return *Group("GroupEnergy").items.at(1); }
};

TEST_F(BankTest, ChargesThePriceThatItShowsAndRestocksWhileClosed) {
    SetBalance(Coins, 1000);
    OpenStore(BrambleBankGroupType::MainDeals);
    // The price is both the text to tap and the sum expected to leave the balance, so a label that
    // differs from the charge fails here. The balance goes 1000, 960, 900, 840.
    for (const int price : {40, 60, 60}) {
        const int before = Balance(Coins);
        SetBalance(Crystals, 0);
        Run(fmt::format("tap text:{}\nwait 2", price));
        EXPECT_EQ(before - Balance(Coins), price);
    }
    // Buys past the interface with the stock at zero. The inbox still holds the three kits from
    // the loop, so nothing was handed out.
    Group("GroupKits").items.front()->InvokeBuy(nullptr);
    EXPECT_EQ(InboxCount(), 3);
    EXPECT_NO_THROW(Player().LocateEvenIfCovered("text:Sold out"));

    Spark().InvokeBuy(nullptr);
    Restart(3600);
    // One of three was bought, and an hour is too short for the group's timer to bring it back.
    EXPECT_EQ(Spark().step, 2);
    Restart(3 * 3600 + 60);
    // The timers need a moment of running time to notice how long the game was closed.
    Run("wait 0.1");
    EXPECT_EQ(Spark().step, 3);
    // Each group keeps its own time: the energy goods are back while the kits still wait for
    // theirs.
    EXPECT_EQ(Group("GroupKits").items.front()->step, 0);
    Restart(24 * 3600);
    Run("wait 0.1");
    EXPECT_EQ(Group("GroupKits").items.front()->step, 3);
}

TEST_F(BankTest, APurchaseIsMarkedForSavingAfterItsItemHasChanged) {
    BankManager& bank = Get<BankManager>();
    SetBalance(Coins, 1000);
    // A flag left over from starting the game would make the first event read true and hide the
    // order.
    bank.SetDirty(false);
    WatchDirty(Spark().OnChanged, bank);
    WatchDirty(bank.OnBuyItem, bank);
    Spark().InvokeBuy(nullptr);
    // The first entry is the item's own change, the second the bank's purchase event. A listener
    // to the latter therefore finds the bank already marked.
    EXPECT_EQ(dirtyAtEvents, (std::vector{false, true}));
}

TEST_F(BankTest, AFirstRunWritesNoRecordUntilATimerMovesItsLap) {
    const std::filesystem::path record = DataFolder() / "save" / "BankSave.json";
    Run("wait 2");
    // Nothing in the bank has changed, so saving leaves no file for it.
    Get<SaveManager>().Save();
    EXPECT_FALSE(std::filesystem::exists(record));

    // The one change that a timer makes of itself which must be stored: a lap moved to the present.
    Player().MoveClock(-600);
    // The clock now stands ten minutes earlier than the start of the timers' lap. They notice
    // while the game runs, so the save has to come after this wait.
    Run("wait 0.5");
    Get<SaveManager>().Save();
    EXPECT_TRUE(std::filesystem::exists(record));
}

TEST_F(BankTest, SellsARestockAndAWholeToolbox) {
    // Exactly enough for the restock and one toolbox together.
    SetBalance(Crystals, 75);
    // Emptying the stock directly brings up the restock button without three purchases.
    Group("GroupKits").items.front()->step = 0;
    OpenStore(BrambleBankGroupType::MainDeals);
    Run("tap name:kit_group/Refresh/Buy");
    EXPECT_EQ(Group("GroupKits").items.front()->step, 3);
    OpenStore(BrambleBankGroupType::PrestigeRewards);
    Run("tap name:Price/Buy\nwait 1");
    EXPECT_EQ(Balance(Crystals), 0);
    EXPECT_EQ(InboxCount(), 3);
    // No crystals are left, so the second toolbox is refused: the inbox stays at three and the
    // bank's list opens instead.
    Run("tap name:Price/Buy\nwait 1");
    EXPECT_EQ(InboxCount(), 3);
    EXPECT_EQ(TopWindow(), "BankGroupsList");
}

TEST_F(BankTest, ADamagedSaveIsBroughtWithinBounds) {
    // A purchase marks the bank for saving, which gives the test a record to damage.
    Spark().InvokeBuy(nullptr);
    Tamper<BankSave>([](BankSave& save) {
        save.groups["GroupEnergy"].items["spark"].count = 99;
        save.groups["GroupEnergy"].timer = TimerSave::Empty();
        save.groups["GroupSoft"].items["small"].count = -5;
    });
    // A count above the stock of three is cut to 3, a count of -5 is raised to 0, and an emptied
    // timer is started again.
    EXPECT_EQ(Spark().step, 3);
    EXPECT_EQ(Group("GroupSoft").items.front()->step, 0);
    EXPECT_TRUE(Group("GroupEnergy").timer->IsActive());
}

TEST_F(BankTest, TheSupplyShopReplacesAListThatIsOpenOnTopOrBelow) {
    UIManager& ui = Get<UIManager>();
    const auto toolboxes = New<BankModel>();
    toolboxes->category = BankCategory::Toolbox;
    const IModel* supply = Settings<BankSettings>().supplyCurrancyCategory;

    ui.Show(BankWindowType::BankGroupsList, toolboxes);
    Run("wait 1");
    Get<BankManager>().ShowSupplyShop();
    Run("wait 1");
    EXPECT_EQ(TopWindow(), "BankGroupsList");
    EXPECT_EQ(ListedPage(), supply);

    // Puts the other page back before the market covers the list. Otherwise the supply page would
    // still be there from the first half and the last check would prove nothing.
    ui.activeWindow()->SetModel(toolboxes);
    ui.Show(PetsWindowType::ShopWindow);
    Run("wait 1");
    Get<BankManager>().ShowSupplyShop();
    EXPECT_EQ(TopWindow(), "ShopWindow");
    EXPECT_EQ(ListedPage(), supply);
}

TEST_F(BankTest, EachGroupWindowSellsItsOwnGroup) {
    SetBalance(Coins, 15);
    SetBalance(Crystals, 90);
    SetBalance(Energy, 0);
    Get<UIManager>().Show(MergeWindowType::NOT_ENOUGH_ENERGY_WINDOW);
    // The picnic takes all 90 crystals and fills the energy from 0 to 300.
    Run("wait 1\ntap name:Body/Picnic\nwait 1\ntap text:90\nwait 1");
    EXPECT_EQ(Balance(Energy), 300);

    Get<UIManager>().Hide(BankWindowType::BankLocationEnergy);
    // With the crystals spent, the snack priced at 6 cannot be paid for and the bank's list opens.
    // The free one then adds 15, giving 315.
    Run("wait 1\ntap name:Body/Snacks\nwait 1\ntap text:6\nwait 1");
    EXPECT_EQ(TopWindow(), "BankGroupsList");
    Get<UIManager>().Hide(BankWindowType::BankGroupsList);
    Run("wait 1\ntap text:Free\nwait 1");
    EXPECT_EQ(Balance(Energy), 315);
}

TEST_F(BankTest, TheEnergyWindowsSayHowFastEnergyComesBackAndWhenTheSnacksComeAgain) {
    auto& energy = dynamic_cast<RegeneratedResource&>(*Get<GameResourcesManager>().GetResource(Energy));
    // Changed before the window is shown, so the sentence has to come from the resource and not
    // from a fixed text.
    energy.regenerationTime = 45;
    SetBalance(Energy, 0);
    Get<UIManager>().Show(MergeWindowType::NOT_ENOUGH_ENERGY_WINDOW);
    Run("wait 1");
    EXPECT_NO_THROW(Player().Locate("text:1 every 45 seconds"));

    Run("tap name:Body/Snacks\nwait 1");
    const auto countdowns = Drive::Sight::Named("Body/Countdown/Left");
    ASSERT_EQ(countdowns.size(), 1u);
    EXPECT_EQ(Drive::Sight::TextOf(*countdowns.front()), Group("GroupEnergy").timer->GetCountDown());
    // The picnic has no timer, and so no countdown.
    Get<UIManager>().Hide(BankWindowType::BankMergeEnergy);
    Run("wait 1\ntap name:Body/Picnic\nwait 1");
    EXPECT_THAT(Drive::Sight::Named("BankLocationEnergy/Panel/Body/Countdown"), testing::IsEmpty());
    // Finding the goods under the same path shows that the empty result above comes from the
    // countdown and not from a wrong path.
    EXPECT_THAT(Drive::Sight::Named("BankLocationEnergy/Panel/Body/Goods"), testing::SizeIs(1));
}

TEST_F(BankTest, TheStoresCloseGoesBackToTheScreenThatLedThere) {
    // The map comes a second time after the merge board, so the store has to replace the screen it
    // remembered and cannot keep an earlier one.
    for (const MultiEnum& screen : {GameplayTypeExtended::MAP, GameplayType::MERGE, GameplayTypeExtended::MAP}) {
        Get<GameStateController>().SwitchGame(screen);
        Run("wait 2");
        OpenStore(BankGroupType::Energy);
        Run("tap name:Stall/Close\nwait 2");
        EXPECT_EQ(Get<GameStateController>().CurrentGameplay().EnumValue, screen.EnumValue);
    }
}

TEST_F(BankTest, TheStorePutsItsRibbonAndCloseAwayWhileTheMarketLiesOverIt) {
    OpenStore(BankGroupType::Energy);
    const auto shows = [](const char* part) { return !Drive::Sight::Named(part).empty(); };
    EXPECT_TRUE(shows("Stall/Ribbon") && shows("Stall/Close"));
    Get<UIManager>().Show(PetsWindowType::ShopWindow);
    Run("wait 1");
    // Both parts must be gone, since either one still in sight makes the condition true.
    EXPECT_FALSE(shows("Stall/Ribbon") || shows("Stall/Close"));
    EXPECT_TRUE(shows("ShopWindow/Panel/Ribbon") && shows("ShopWindow/Panel/Close"));
    Run("tap name:ShopWindow/Panel/Close\nwait 1");
    EXPECT_TRUE(shows("Stall/Ribbon") && shows("Stall/Close"));
}

TEST_F(BankTest, ACardForgetsTheItemThatItShowedBefore) {
    OpenStore(BankGroupType::Energy);
    SceneObject& canvas = Get<UIManager>().GetWindow(BankWindowType::BankGroupsList)->GetObject().Root();
    BankItemWidget& card = *canvas.GetComponentInChildren<BankItemWidget>();
    const auto before = New<BankItem>();
    // A bare item has no price to draw, so it borrows one.
    before->ItemPrice = Spark().ItemPrice;
    card.SetModel(before);
    // Without a listener at this point, the check after the swap would pass for a card that never
    // listened at all.
    ASSERT_TRUE(before->OnChanged.HasListeners());
    card.SetModel(&Spark());
    EXPECT_FALSE(before->OnChanged.HasListeners());
}

TEST_F(BankTest, TheNoCrystalsWindowLeadsToTheMarketsPacks) {
    // The game gives it no window type.
    const MultiEnum type("UIWindowType", "NoCrystals");
    // The window manager finds a window by its type, so the template is entered under the new type
    // before it is shown.
    Settings<UISettings>().windows[type].templateRef = ReferencedAsset<UIWindow>("windows/no_crystals");
    Get<UIManager>().Show(type);
    Run("wait 1\ntap \"text:Take me there\"\nwait 1");
    EXPECT_EQ(TopWindow(), "ShopWindow");
    EXPECT_NO_THROW(Player().Locate("text:$1.99"));
}

TEST_F(BankTest, AMissingCurrencyLeadsToItsPanel) {
    Get<UIManager>().Show(BankWindowType::NoCurrency, New<ResourceQuestElement>(Crystals, 500));
    Run("wait 1\ntap \"text:Take me there\"\nwait 1");
    // The lead ends at a panel of the store screen and not at a window, so no window is on top.
    EXPECT_EQ(TopWindow(), "");
    EXPECT_NO_THROW(Player().Locate("text:$19.99"));
}

}  // namespace

}  // namespace Fernhollow
