/*
 * Plays the game with a recording provider among the analytics settings and compares the reports
 * that actions cause. SetUp adds the recorder before boot, starts the game, clears the board and
 * discards what was reported so far. A test then acts through player commands, managers or their
 * events, and Take returns the reports with a given beginning. Tables of Told cases run in one
 * game, in order, so a case may build on what an earlier one left behind.
 */
#include "Core/Bank/BankManager.h"
#include "Core/Bank/Catalogue/BankGroup.h"
#include "Core/Bank/Catalogue/BankItem.h"
#include "Core/Bank/Catalogue/BankSettings.h"
#include "Core/Bank/Store/PurchaseManager.h"
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/RoomsCustomizationsManager.h"
#include "Core/Dialogs/DialogQuestElement.h"
#include "Core/Dialogs/DialogsManager.h"
#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/Rewards/MergeDiscoveryManager.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Core/Merge/Rules/IMergeMediator.h"
#include "Core/Merge/Selling/MergeSellItemsManager.h"
#include "Core/Pets/PetsInboxManager.h"
#include "Core/Slots/Slot.h"
#include "Core/Slots/SlotsManager.h"
#include "Engine/Object/Lists.h"
#include "Engine/Render/Camera.h"
#include "Engine/Services/Local/LocalNotifications.h"
#include "Engine/Services/Services.h"
#include "Engine/System/Application.h"
#include "Engine/System/Files/Files.h"
#include "Game/BankOffers/BankAnalyticManager.h"
#include "Game/Pets/Screen/PetsViewMediator.h"
#include "Game/Rewards/RewardsManager.h"
#include "Game/Shop/Energy/BuyEnergyManager.h"
#include "Game/Shop/Items/MergeItemsShopManager.h"
#include "General/Entities/EntityModel.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/Logic/RegeneratedResource.h"
#include "General/Quests/QuestsManager.h"
#include "General/Tutorials/TutorialsManager.h"
#include "Prestige/PrestigeRewardsManager.h"
#include "Submodule/Brook.Quests/Data/BoardQuests.h"
#include "Submodule/Pets.Quests/PetsQuestsSource.h"
#include "Submodule/PetsGenerator/PetGenerator.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"
#include "Subsystem/Analytics/AnalyticManager.h"
#include "Subsystem/Analytics/AnalyticSettings.h"
#include "Subsystem/Analytics/Providers/DebugProvider.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Game/GameplayType.h"
#include "Subsystem/Game/IGameStateController.h"
#include "Subsystem/UI/UIManager.h"
#include "Subsystem/UI/UIWindow.h"
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {

namespace {

/// Writes each report as "name key=value key=value".
class Recorder final : public AnalyticProviderSettings, public AnalyticProvider {
public:
    // One object is both the settings entry and the provider. It has to be enabled here, as no
    // settings file does it.
    explicit Recorder(std::vector<std::string>& reports) : _reports(reports) { enabled = true; }

    Ref<AnalyticProvider> CreateProvider() override { return this; }
    const MultiEnum& Target() const override { return AnalyticTargetTypes::Debug; }
    void Init() override {}
    // Purchases arrive through their own call, not through Event, and are written with the
    // product's ID.
    void EventPurchase(const Product& product) override { _reports.push_back("purchase " + product.definition.id); }
    void Event(const std::string& name, const AnalyticParams* parameters) override {
        std::string& report = _reports.emplace_back(name);
        // The parameters keep the order in which they are passed, so the expected texts depend on
        // it. A parameter without a value reads "none". The pointer is dereferenced unchecked and
        // must not be null.
        for (const auto& [key, value] : *parameters) report += " " + key + "=" + value.value_or("none");
    }

private:
    std::vector<std::string>& _reports;
};

/// Comes before the game, which may still report while it is torn down.
struct Reports {
    std::vector<std::string> reports;
};

// Reports stands first among the bases, so its vector is constructed before PlayTest and destroyed
// after it. The recorder holds a reference to that vector.
class Analytics : protected Reports, public PlayTest {
protected:
    void SetUp() override {
        // The recorder must be in the settings before the game boots, so that it takes part from
        // the start. Starting and clearing the board send reports too, hence the final clear in
        // SetUp.
        options.beforeBoot = [this] { AnalyticSettings::Instance().analytics.push_back(New<Recorder>(reports)); };
        Start();
        ClearBoard();
        reports.clear();
    }

    /// The reports since the last call whose names begin like this.
    Names Take(const std::string& beginning = {}) {
        // Reports with another beginning are thrown away, not kept for a later call, so a test
        // that needs two kinds must read them together. The comparison heeds upper and lower case,
        // and an empty beginning keeps everything.
        std::erase_if(reports, [&](const std::string& report) { return !report.starts_with(beginning); });
        return std::exchange(reports, {});
    }
};

TEST_F(Analytics, EachKindOfBalanceHasItsOwnReport) {
    using enum GameResourceType;
    // Setting the balance is itself a change that may be reported, so those reports are dropped
    // before the part that counts.
    SetBalance(Energy, 1);
    Take();
    auto& resources = Get<GameResourcesManager>();
    resources.AddResource(Energy, -1, "R");
    resources.AddResource(Coins, 50, "R");
    resources.AddResource(Crystals, 0, "R");
    resources.AddResource(Instrument_Book, 2, "R");
    resources.AddResource(Experience, 1, "R");
    // The whole list is compared, order included: spending the last energy sends EnergyEnd before
    // the update. A change of zero crystals is still reported. Coins and crystals go by the names
    // Soft and Hard, while the book goes by its own.
    EXPECT_EQ(Take(), (Names{"EnergyEnd", "mergeEnergyUpdate update=-1 energyBalance=0 source=R",
                             "generalCurrencyUpdate currency=Soft update=50 source=R",
                             "generalCurrencyUpdate currency=Hard update=0 source=R",
                             "generalResourceUpdate resource=Instrument_Book update=2 source=R",
                             "generalExperienceUpdate update=1 level=1 source=R"}));
}

TEST_F(Analytics, MinutesAndTheEndOfTheTutorialAreReported) {
    // 125 seconds hold two full minutes, so two reports are due and the remaining five seconds
    // bring none.
    Run("wait 125");
    EXPECT_EQ(Take("generalTimer"), (Names{"generalTimer Minutes=1", "generalTimer Minutes=2"}));

    // Reads the file anew at every call, so it can be asked before and after the step that should
    // write to it.
    const auto attributed = [] {
        return Files::Read(Application::Current().DataFolder / "services/attribution.jsonl").find("pv7wnd") !=
               std::string::npos;
    };
    // Raises the manager's event directly, without a running chain. The step's number is joined to
    // the chain's ID with an underscore. Step 0 must leave the attribution file alone, while step
    // 1 adds the entry.
    Get<TutorialsManager>().OnTutorialStepComplete("Tutorial/BrookChain3", 0);
    EXPECT_EQ(Take(), Names{"generalTutorialStage tutorial=Tutorial/BrookChain3_0 stage=complete"});
    EXPECT_FALSE(attributed());
    Get<TutorialsManager>().OnTutorialStepComplete("Tutorial/BrookChain3", 1);
    EXPECT_TRUE(attributed());
}

TEST_F(Analytics, ABankPurchaseReportsThePriceThatWasPaid) {
    // A separate instance, so the test can dispose of it and see that it no longer listens.
    const auto manager = New<BankAnalyticManager>(Get<BankManager>(), Get<PurchaseManager>());
    const auto item = New<BankItem>();
    item->itemId = "purse";
    item->maxBuyCount = 5;
    item->step = 3;
    for (const int price : {10, 20, 30}) {
        item->ItemPrice.Exchanges.emplace_back(New<Quest>())->requirements = {
            New<ResourceQuestElement>(GameResourceType::Crystals, price)};
    }
    // The second of three exchanges is the one paid, so the cost must be 20, neither the first
    // price of 10 nor the last of 30.
    Get<BankManager>().OnBuyItem(*item, *item->ItemPrice.Exchanges[1]);
    EXPECT_EQ(Take("Shop"), Names{"ShopMainBuy ShopItemID=purse TodayCount=2 Currency=Crystals Cost=20"});

    // After disposal the same event must stay without a report, or a manager made anew would add a
    // second one for each purchase.
    manager->Dispose();
    Get<BankManager>().OnBuyItem(*item, *item->ItemPrice.Exchanges[1]);
    EXPECT_EQ(Take("Shop"), Names{});
}

TEST_F(Analytics, AMergeIntoACobwebIsToldInFullAndLoadingTheBoardIsNot) {
    Put("flower_1", {1, 1});
    Put("flower_1", {2, 1}, {"cobweb"});
    // Fixes the energy at 200, since the item reports carry the balance. The merge itself does not
    // change it.
    SetBalance(GameResourceType::Energy, 200);
    Take();
    Run("drag cell:1,1 cell:2,1\nwait 1");
    const Names merge = Take();
    // The merge also sends other reports, so these four are looked up one by one, whatever their
    // order.
    for (const char* report :
         {"mergeItemUpdate item=flower_2 state=Create source=Merge reward= energyBalance=200",
          "mergeItemUpdate item=flower_1 state=Delete source=Merge reward= energyBalance=200",
          "mergeCoverUpdate cover=cobweb item=flower_1 state=Delete source=Merge", "ItemMerged ID=flower_2"}) {
        EXPECT_TRUE(Contains(merge, report)) << report << " in " << testing::PrintToString(merge);
    }

    Put("flower_3", {4, 2}, {"cobweb"});
    Take();
    // With the source "Initialization" the item and cover updates are left out and the opened
    // cover alone is told, unlike in the merge above.
    Get<ItemsManager>().DestroyItem(*Cell({4, 2}).item, "Initialization");
    EXPECT_EQ(Take(), Names{"MergeCoverOpen CoverID=cobweb MergeCellID=(4, 2) MergeItemID=flower_3"});

    Restart();
    // The restarted game loads its board without an item or cover update. The lower-case beginning
    // does not match names such as MergeCoverOpen.
    EXPECT_EQ(Take("merge"), Names{});
}

TEST_F(Analytics, AGeneratorReportsItsRefusalsAndItsRecharge) {
    Put("basket_2", {3, 3});
    SetBalance(GameResourceType::Energy, 10);
    Take();
    // Eleven taps use the basket up, so its recharge timer starts. Each tap is given 0.3 s to play
    // out.
    for (int tap = 0; tap < 11; ++tap) Run("tap cell:3,3\nwait 0.3");
    // Looks at the reports without Take, which would have thrown away the timer report needed
    // next.
    EXPECT_TRUE(Contains(reports, "mergeItemTap item=basket_2"));
    EXPECT_EQ(Take("mergeTimer"), Names{"mergeTimerSpawnerUpdate spawner=basket_2 timerId=0 timerTime=30 state=Start"});

    // Refusals from the loop went with the last Take, so the one found here belongs to this tap.
    // Missing energy is given as the reason although the basket is recharging too.
    Run("tap cell:3,3\nwait 0.3");
    EXPECT_EQ(Take("MergeForbidden"), Names{"MergeForbiddenSpawn MergeItemID=basket_2 Reason=Energy"});
}

TEST_F(Analytics, ARewardedDialogOpensItsWindowAndBothEndsAreReported) {
    // The reward alone must bring up the dialog's window; the commands then skip through the
    // dialog and close it. Opening and closing are each told once.
    Get<RewardsManager>().GiveRewards({New<DialogQuestElement>("Dialog/bakery", 1)}, "Test");
    Run("wait 1\ntap text:Skip\nwait 1\ntap name:DialogWindow/Panel/Close\nwait 1");
    EXPECT_EQ(Take("generalUi"), (Names{"generalUiChange uiType=Window name=DialogWindow state=Open",
                                        "generalUiChange uiType=Window name=DialogWindow state=Close"}));
}

/// What an action should send, among the reports whose names begin like this.
struct Told {
    const char* action;
    std::function<void()> act;
    const char* beginning;
    std::function<std::vector<std::string>()> reports;
};

TEST_F(Analytics, EachActionIsToldUnderItsOwnNameWithItsOwnParameters) {
    using enum GameResourceType;
    const auto model = [](const char* name) -> EntityModel& { return *EntityModel::ByName().At(name); };
    // Counted when called, so it includes the change the action has just made to the board.
    const auto emptyCells = [] { return std::to_string(CountOf(Get<BoardsManager>().currentBoard->EmptyCells)); };
    // Wraps the price as requirements and the goods as rewards of one exchange, then raises the
    // shop's event with it, without going through the shop's window.
    const auto shopPurchase = [](QuestElements price, QuestElements goods) {
        const auto exchange = New<Quest>();
        exchange->requirements = std::move(price);
        exchange->rewards = std::move(goods);
        Get<MergeItemsShopManager>().OnItemBuy(*exchange);
    };
    // Stands outside the table because the last case fills it in its act and reads it when its
    // expected report is built.
    std::string orderID;
    // The order of the cases matters: the flower put into the bag is taken out by the next case,
    // and the slots are bought while the bag's window is still open. Their 80 coins cover both
    // prices, 1 and 50. A discovered flower_8 is told as number 7, as the numbers start at zero.
    const Told cases[] = {
        {"an item into the bag",
         [&] { Put("flower_3", {3, 4}), Run("wait 0.4\ndrag cell:3,4 name:BagButton\nwait 0.4"); }, "MergeItemTransit",
         [] { return Names{"MergeItemTransit MergeItemID=flower_3 ToBag=True EmptyPlaces=3"}; }},
        {"and back onto the board",
         [&] {
             Run("tap name:BagButton\nwait 0.5");
             const auto& slots =
                 Get<UIManager>().activeWindow()->GetObject().Find("Panel/Body/Pages/Items/Slots")->Children();
             // The first slot holds the flower from the case before. Its place in the world is
             // turned into a point on the screen to tap it as a player would.
             Player().Tap(Camera::Main().WorldToScreen(slots.at(0)->Position()));
             Run("wait 0.5");
         },
         "MergeItemTransit",
         [&] { return Names{"MergeItemTransit MergeItemID=flower_3 ToBag=False EmptyPlaces=" + emptyCells()}; }},
        {"a bag slot", [&] { SetBalance(Coins, 80), Run("tap name:BuySlot\nwait 0.2\ntap name:BuySlot\nwait 0.2"); },
         "MergeBag", [] { return Names{"MergeBagExpansion Spent=1", "MergeBagExpansion Spent=50"}; }},
        {"a sale and its undoing",
         [&] {
             // The bag's window is still open from the cases above and is closed before the board
             // is used again.
             Get<UIManager>().CloseAllWindows(true);
             Put("flower_3", {3, 4});
             Run("wait 0.5");
             Get<MergeSellItemsManager>().HandleSellSelectedItem(Cell({3, 4}).item);
             // Undoing carries the same item, currency and count as the sale, four coins, under a
             // name of its own.
             Get<MergeSellItemsManager>().HandleSellUndo();
         },
         "MergeItemSell",
         [] {
             return Names{"MergeItemSell MergeItemID=flower_3 Currency=Coins Count=4",
                          "MergeItemSellUndo MergeItemID=flower_3 Currency=Coins Count=4"};
         }},
        {"a discovery", [&] { Get<MergeDiscoveryManager>().Discover(model("flower_8")); }, "MergeItemDiscovery",
         [] { return Names{"MergeItemDiscovery MergeChainID=flower ItemNumber=7"}; }},
        {"a consumed item", [&] { Get<ItemsManager>().ConsumeItem(Coins, 5, Put("coin_1", {1, 1})); },
         "MergeItemResources", [] { return Names{"MergeItemResourcesGet MergeItemID=coin_1 Currency=Coins Count=5"}; }},
        {"a press on a covered item",
         [&] { Put("flower_1", {2, 1}, {"crate"}), Run("drag cell:2,1 cell:3,1\nwait 0.5"); }, "MergeForbiddenDrag",
         [] { return Names{"MergeForbiddenDrag CellID=(2, 1)"}; }},
        {"another screen", [] { Get<IGameStateController>().SwitchGame(GameplayTypeExtended::MAP); },
         "generalUiChange uiType=Screen", [] { return Names{"generalUiChange uiType=Screen name=Map state=Open"}; }},
        {"energy for crystals",
         [&] {
             SetBalance(Crystals, 100);
             // The first is paid with the free ticket, which is no refill for crystals.
             Get<BuyEnergyManager>().BuyEnergy();
             // A purchase prompted by a generator tap is told as suggested, the next one without a
             // reason is not. The free ticket does not count, so these are refills 1 and 2, at 10
             // and then 20 crystals.
             Get<BuyEnergyManager>().BuyEnergy(NotEnoughEnergyCallReason::ItemGeneratorTap);
             Get<BuyEnergyManager>().BuyEnergy();
         },
         "EnergyRefill",
         [] {
             return Names{"EnergyRefill Count=1 Price=10 Suggested=True",
                          "EnergyRefill Count=2 Price=20 Suggested=False"};
         }},
        {"a new level", [] { Get<GameResourcesManager>().AddResource(Experience, 10, "Test"); }, "NewLevel",
         [] { return Names{"NewLevel Level=2"}; }},
        {"a lesson",
         [] {
             // Raises both events by hand. The beginning is empty here, so these two reports must
             // be all that is sent.
             Get<TutorialsManager>().OnTutorialChainStart("Tutorial/Bag");
             Get<TutorialsManager>().OnTutorialStepStart("Tutorial/Bag", 3);
         },
         "",
         [] {
             return Names{"TutorialChainStart TutorialChainID=Tutorial/Bag",
                          "generalTutorialStage tutorial=Tutorial/Bag_3 stage=start"};
         }},
        {"items from the market, for crystals or for nothing",
         [&] {
             // Four purchases bring two reports. A price in a resource is told, with "none" as the
             // item if nothing was bought; a price in items, or no price at all, is not.
             shopPurchase({New<ResourceQuestElement>(Crystals, 5)}, {New<MergeItemQuestElement>(model("flower_2"), 1)});
             shopPurchase({New<ResourceQuestElement>(Coins, 7)}, {});
             shopPurchase({New<MergeItemQuestElement>(model("flower_2"), 1)}, {});
             shopPurchase({}, {});
         },
         "generalItemPurchase",
         [] {
             return Names{"generalItemPurchase item=flower_2 source=Crystals price=5",
                          "generalItemPurchase item=none source=Coins price=7"};
         }},
        {"a finished order",
         [&] {
             // Holds the order by a Ref while it is completed, and notes its ID beforehand for the
             // expected report.
             const Ref<Quest> order = Get<QuestsManager>().GetActiveQuests(BoardQuests::CATEGORY)->front();
             orderID = order->ID;
             Get<QuestsManager>().TryCompleteQuest(*order, "Test", true);
         },
         "mergeOrderUpdate", [&] { return Names{"mergeOrderUpdate orderId=" + orderID + " state=complete"}; }},
    };
    for (const auto& [action, act, beginning, expected] : cases) {
        // Acting, taking and asking for the expected reports must keep this order. Take also
        // clears what other reports the act has sent, so the next case starts with none.
        act();
        EXPECT_EQ(Take(beginning), expected()) << action;
    }
}

class SandboxAnalytics : public Analytics {
protected:
    // Set in the constructor because SetUp already starts the game with these options.
    SandboxAnalytics() { options.sandbox = true; }
};

TEST_F(SandboxAnalytics, WishesClothesAndPrestigeRewardsAreReported) {
    using testing::ElementsAre;
    using testing::StartsWith;
    // The pet is put into the room first, so that the source has a wish of this pet to complete.
    // The wish's own ID is not known beforehand, so just the beginning of the report is compared.
    Get<PetsInSlotsManager>().AddPetToSlot("room_moss", "mossling");
    Get<QuestsManager>().TryCompleteQuest(*Get<PetsQuestsSource>().Quests().front(), "Test", true);
    EXPECT_THAT(Take("PetTaskDone"), ElementsAre(StartsWith("PetTaskDone PetID=mossling DemandID=")));

    auto& wardrobe = Get<PetsCustomizationsManager>();
    // The wardrobe must know the pet before it can dress it. Nothing was worn before, which is
    // told as OldItemID=none.
    wardrobe.AddPet("mossling");
    CustomizationItem& hat = *wardrobe.GiveItem("hat_crown");
    wardrobe.EquipItem("mossling", hat.ItemType, hat);
    EXPECT_THAT(
        Take("PetItemChange"),
        ElementsAre(StartsWith("PetItemChange PetID=mossling NewItemID=hat_crown OldItemID=none IsUsed=False")));

    // Generates rewards until the manager takes no more. Collecting all six must then send one
    // report with their count, not six reports.
    auto& rewards = Get<PrestigeRewardsManager>();
    while (rewards.CanGenerateRewards()) rewards.GenerateReward();
    rewards.ReceiveAllRewards();
    EXPECT_THAT(Take("PrestigeRewardCollected"),
                ElementsAre(StartsWith("PrestigeRewardCollected Count=6 TimeStacked=-180 RewardsID=")));
}

TEST_F(SandboxAnalytics, PetsRoomsDialogsAndTheBankAreToldByTheirOwnManagers) {
    Slot& moss = *Get<SlotsManager>().FindSlot("room_moss");
    Slot* locked = nullptr;
    // Keeps the first locked room. The assertion below stops the test if there is none, since the
    // table's functions dereference the pointer.
    for (const auto& room : Get<SlotsManager>().AllSlots()) {
        if (!room->Unlocked() && !locked) locked = room;
    }
    ASSERT_TRUE(locked);
    // The functions hold the rooms by reference, so the level in an expected report is the one
    // after the upgrade.
    const Told cases[] = {
        {"a pet given", [] { Get<PetsInboxManager>().AddPetIDToInbox("emberkit", ObjectSource::Shop, ""); }, "PetGive",
         [] { return Names{"PetGive id=emberkit pets_count=0 source=Shop"}; }},
        {"a pet into a room", [] { Get<PetsInSlotsManager>().AddPetToSlot("room_moss", "mossling"); }, "PetToSlot",
         [] { return Names{"PetToSlot petID=mossling slotID=room_moss prevSlotID=-1"}; }},
        {"a room level", [&] { moss.SetLevel(moss.Level() + 1); }, "SlotUpgrade",
         [&] { return Names{"SlotUpgrade id=room_moss level=" + std::to_string(moss.Level())}; }},
        {"a room unlocked", [&] { locked->DebugUnlock(); }, "SlotBuy",
         [&] { return Names{"SlotBuy id=" + locked->ID() + " source=Debug sourceID=DebugPanel"}; }},
        {"a rug laid twice",
         [] {
             // Laying the rug that already lies there is reported again, now with the same rug as
             // the old item.
             auto& rooms = Get<RoomsCustomizationsManager>();
             CustomizationItem& rug = *rooms.GiveItem("rug_star");
             rooms.EquipItem("room_moss", rug.ItemType, rug);
             rooms.EquipItem("room_moss", rug.ItemType, rug);
         },
         "RoomItemChange",
         [] {
             return Names{"RoomItemChange RoomID=room_moss NewItemID=rug_star OldItemID=none IsUsed=False",
                          "RoomItemChange RoomID=room_moss NewItemID=rug_star OldItemID=rug_star IsUsed=False"};
         }},
        {"a dialog", [] { Get<DialogsManager>().AddNewDialog("Dialog/bakery"); }, "Dialog",
         [] { return Names{"DialogOpen DialogChainID=Dialog/bakery DialogNumber=0"}; }},
        {"crystals from the store",
         [this] {
             Run("wait 1");
             // Searches all groups for the item sold as this product and starts its purchase. A
             // second item with the same product would be bought too and double the reports.
             for (const auto& group : Get<AssetsManager>().RequireModuleSettings<BankSettings>().BankGroups) {
                 for (const auto& item : group->items) {
                     if (item->ItemPrice.ProductId == "crystals_small") item->InvokeBuy(nullptr);
                 }
             }
             // The store asks before it charges, so the purchase goes on only after the confirming
             // tap.
             Run("wait 0.5\ntap name:Confirm\nwait 0.5");
         },
         // The store hears of its success once the crystals are given and saved.
         "",
         [] {
             return Names{"generalCurrencyUpdate currency=Hard update=80 source=BankBuyItem",
                          "InappPurchase Context=Shop RealItemID=small InnAppID=crystals_small Cost=$1.99",
                          "purchase crystals_small"};
         }},
    };
    for (const auto& [action, act, beginning, expected] : cases) {
        act();
        // A report without a version, such as the plain purchase, is kept whole: find then returns
        // npos, and substr takes everything.
        Names told = Take(beginning);
        // The general parameters of every report are not the point here.
        for (std::string& report : told) report = report.substr(0, report.find(" Version="));
        EXPECT_EQ(told, expected()) << action;
    }
}

TEST_F(SandboxAnalytics, APurchaseTellsTheOffersAsTheyStoodBeforeAndARefusedReRollTellsNothing) {
    // The purchase report lists the offers as they stood before it, so their IDs and prices are
    // noted now, joined by commas in the same order.
    std::string ids, costs;
    for (const GeneratedPetData& offer : Get<PetGenerator>().GeneratedPets()) {
        ids += (ids.empty() ? "" : ",") + offer.PetID;
        costs += (costs.empty() ? "" : ",") + std::to_string(offer.Price->amount);
    }
    // With a single offer the lists would hold no comma, and the test could not tell a full list
    // from the bought pet alone.
    ASSERT_THAT(ids, testing::HasSubstr(",")) << "more than one offer";
    const auto told = [this](const std::string& name) {
        Names reports = Take(name);
        for (std::string& report : reports) report = report.substr(0, report.find(" Version="));
        return reports;
    };
    SetBalance(GameResourceType::Coins, 1000);

    // A copy, since buying may change the list of offers that the reference would point into.
    const GeneratedPetData first = Get<PetGenerator>().GeneratedPets().front();
    ASSERT_TRUE(Get<PetsViewMediator>().TryBuyPet(first));
    EXPECT_EQ(told("PetNew"),
              Names{"PetNew PetID=" + first.PetID + " PetNumber=1 VariantsID=" + ids + " Costs=" + costs});

    // The offers never re-roll, so the price is not taken.
    const int coins = Balance(GameResourceType::Coins);
    // The click offers to pay 5 coins. Neither a report nor a change in the balance may follow
    // when it is refused.
    Get<PetsViewMediator>().HandleReRollPetsClick(*New<ResourceQuestElement>(GameResourceType::Coins, 5));
    EXPECT_EQ(told("PetGenerated"), Names{});
    EXPECT_EQ(Balance(GameResourceType::Coins), coins);
}

TEST_F(SandboxAnalytics, TheNotificationThatOpenedTheGameIsToldJustBeforeItsDelivery) {
    using testing::ContainsRegex;
    // The time for one unit is read from the resource, so the wait below follows the game's
    // settings.
    auto& energy = *Get<GameResourcesManager>().GetResource(GameResourceType::Energy)->As<RegeneratedResource>();
    // One unit short of full, the energy needs a single regenerationTime; the ten seconds on top
    // carry the paused game past the moment its notification is due.
    SetBalance(GameResourceType::Energy, energy.maxGeneratedAmount - 1);
    Run("pause\nwait " + std::to_string(energy.regenerationTime + 10));
    ASSERT_TRUE(Services::Get<INotifications>().As<LocalNotifications>()->Open(1));
    // Drops what pausing has sent, so the reports left are those from resuming.
    Take();
    Run("resume");
    Names told = Take();
    // The space after the number keeps an ID such as 10 from matching.
    std::erase_if(told,
                  [](const std::string& report) { return report.find("Notification ID=1 ") == std::string::npos; });
    // ElementsAre also checks the order: the opening has to be told before the delivery of the
    // same notification. Times differ from run to run and are matched by pattern.
    EXPECT_THAT(told,
                testing::ElementsAre(ContainsRegex("^OpenNotification ID=1 open_time=[0-9.]+ count=0 Location=energy"),
                                     ContainsRegex("^DeliveredNotification ID=1 time=[0-9.]+ count=0")));
}

}  // namespace

}  // namespace Fernhollow
