#include "Core/Bank/BankManager.h"
#include "Core/Bank/Catalogue/BankItem.h"
#include "Core/Bank/Store/PurchaseManager.h"
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Dialogs/DialogQuestElement.h"
#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Engine/Object/Lists.h"
#include "Engine/System/Application.h"
#include "Engine/System/Files.h"
#include "Game/BankOffers/BankAnalyticManager.h"
#include "Game/Rewards/RewardsManager.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/Quests/QuestsManager.h"
#include "General/Tutorials/TutorialsManager.h"
#include "Prestige/PrestigeRewardsManager.h"
#include "Submodule/Pets.Quests/PetsQuestsSource.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"
#include "Subsystem/Analytics/AnalyticManager.h"
#include "Subsystem/Analytics/AnalyticSettings.h"
#include "Subsystem/Analytics/Providers/DebugProvider.h"
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {

namespace {

/// Writes each report as "name key=value key=value".
class Recorder final : public AnalyticProviderSettings, public AnalyticProvider {
public:
    explicit Recorder(std::vector<std::string>& reports) : _reports(reports) { enabled = true; }

    Ref<AnalyticProvider> CreateProvider() override { return this; }
    const MultiEnum& Target() const override { return AnalyticTargetTypes::Debug; }
    void Init() override {}
    void EventPurchase(const Product&) override {}
    void Event(const std::string& name, const AnalyticParams* parameters) override {
        std::string& report = _reports.emplace_back(name);
        for (const auto& [key, value] : *parameters) report += " " + key + "=" + value.value_or("none");
    }

private:
    std::vector<std::string>& _reports;
};

/// Comes before the game, which may still report while it is torn down.
struct Reports {
    std::vector<std::string> reports;
};

class Analytics : protected Reports, public PlayTest {
protected:
    void SetUp() override {
        options.beforeBoot = [this] { AnalyticSettings::Instance().analytics.push_back(New<Recorder>(reports)); };
        Start();
        ClearBoard();
        reports.clear();
    }

    /// The reports since the last call whose names begin like this.
    Names Take(const std::string& beginning = {}) {
        std::erase_if(reports, [&](const std::string& report) { return !report.starts_with(beginning); });
        return std::exchange(reports, {});
    }
};

TEST_F(Analytics, EachKindOfBalanceHasItsOwnReport) {
    using enum GameResourceType;
    SetBalance(Energy, 1);
    Take();
    auto& resources = Get<GameResourcesManager>();
    resources.AddResource(Energy, -1, "R");
    resources.AddResource(Coins, 50, "R");
    resources.AddResource(Crystals, 0, "R");
    resources.AddResource(Instrument_Book, 2, "R");
    resources.AddResource(Experience, 1, "R");
    EXPECT_EQ(Take(), (Names{"EnergyEnd", "mergeEnergyUpdate update=-1 energyBalance=0 source=R",
                             "generalCurrencyUpdate currency=Soft update=50 source=R",
                             "generalCurrencyUpdate currency=Hard update=0 source=R",
                             "generalResourceUpdate resource=Instrument_Book update=2 source=R",
                             "generalExperienceUpdate update=1 level=1 source=R"}));
}

TEST_F(Analytics, MinutesAndTheEndOfTheTutorialAreReported) {
    Run("wait 125");
    EXPECT_EQ(Take("generalTimer"), (Names{"generalTimer Minutes=1", "generalTimer Minutes=2"}));

    const auto attributed = [] {
        return Files::Read(Application::Current().DataFolder / "services/attribution.jsonl").find("pv7wnd") !=
               std::string::npos;
    };
    Get<TutorialsManager>().OnTutorialStepComplete("Tutorial/BrookChain3", 0);
    EXPECT_EQ(Take(), Names{"generalTutorialStage tutorial=Tutorial/BrookChain3_0 stage=complete"});
    EXPECT_FALSE(attributed());
    Get<TutorialsManager>().OnTutorialStepComplete("Tutorial/BrookChain3", 1);
    EXPECT_TRUE(attributed());
}

TEST_F(Analytics, ABankPurchaseReportsThePriceThatWasPaid) {
    const auto manager = New<BankAnalyticManager>(Get<BankManager>(), Get<PurchaseManager>());
    const auto item = New<BankItem>();
    item->itemId = "purse";
    item->maxBuyCount = 5;
    item->step = 3;
    for (const int price : {10, 20, 30}) {
        item->ItemPrice.Exchanges.emplace_back(New<Quest>())->requirements = {
            New<ResourceQuestElement>(GameResourceType::Crystals, price)};
    }
    Get<BankManager>().OnBuyItem(*item, *item->ItemPrice.Exchanges[1]);
    EXPECT_EQ(Take("Shop"), Names{"ShopMainBuy ShopItemID=purse TodayCount=2 Currency=Crystals Cost=20"});

    manager->Dispose();
    Get<BankManager>().OnBuyItem(*item, *item->ItemPrice.Exchanges[1]);
    EXPECT_EQ(Take("Shop"), Names{});
}

TEST_F(Analytics, AMergeIntoACobwebIsToldInFullAndLoadingTheBoardIsNot) {
    Put("flower_1", {1, 1});
    Put("flower_1", {2, 1}, {"cobweb"});
    SetBalance(GameResourceType::Energy, 200);
    Take();
    Run("drag cell:1,1 cell:2,1\nwait 1");
    const Names merge = Take();
    for (const char* report :
         {"mergeItemUpdate item=flower_2 state=Create source=Merge reward= energyBalance=200",
          "mergeItemUpdate item=flower_1 state=Delete source=Merge reward= energyBalance=200",
          "mergeCoverUpdate cover=cobweb item=flower_1 state=Delete source=Merge", "ItemMerged ID=flower_2"}) {
        EXPECT_TRUE(Contains(merge, report)) << report << " in " << testing::PrintToString(merge);
    }

    Put("flower_3", {4, 2}, {"cobweb"});
    Take();
    Get<ItemsManager>().DestroyItem(*Cell({4, 2}).item, "Initialization");
    EXPECT_EQ(Take(), Names{"MergeCoverOpen CoverID=cobweb MergeCellID=(4, 2) MergeItemID=flower_3"});

    Restart();
    EXPECT_EQ(Take("merge"), Names{});
}

TEST_F(Analytics, AGeneratorReportsItsRefusalsAndItsRecharge) {
    Put("basket_2", {3, 3});
    SetBalance(GameResourceType::Energy, 10);
    Take();
    for (int tap = 0; tap < 11; ++tap) Run("tap cell:3,3\nwait 0.3");
    EXPECT_TRUE(Contains(reports, "mergeItemTap item=basket_2"));
    EXPECT_EQ(Take("mergeTimer"), Names{"mergeTimerSpawnerUpdate spawner=basket_2 timerId=0 timerTime=30 state=Start"});

    Run("tap cell:3,3\nwait 0.3");
    EXPECT_EQ(Take("MergeForbidden"), Names{"MergeForbiddenSpawn MergeItemID=basket_2 Reason=Energy"});
}

TEST_F(Analytics, ARewardedDialogOpensItsWindowAndBothEndsAreReported) {
    Get<RewardsManager>().GiveRewards({New<DialogQuestElement>("Dialog/bakery", 1)}, "Test");
    Run("wait 1\ntap text:Skip\nwait 1\ntap name:DialogWindow/Panel/Close\nwait 1");
    EXPECT_EQ(Take("generalUi"), (Names{"generalUiChange uiType=Window name=DialogWindow state=Open",
                                        "generalUiChange uiType=Window name=DialogWindow state=Close"}));
}

class SandboxAnalytics : public Analytics {
protected:
    SandboxAnalytics() { options.sandbox = true; }
};

TEST_F(SandboxAnalytics, WishesClothesAndPrestigeRewardsAreReported) {
    using testing::ElementsAre;
    using testing::StartsWith;
    Get<PetsInSlotsManager>().AddPetToSlot("room_moss", "mossling");
    Get<QuestsManager>().TryCompleteQuest(*Get<PetsQuestsSource>().Quests().front(), "Test", true);
    EXPECT_THAT(Take("PetTaskDone"), ElementsAre(StartsWith("PetTaskDone PetID=mossling DemandID=")));

    auto& wardrobe = Get<PetsCustomizationsManager>();
    wardrobe.AddPet("mossling");
    CustomizationItem& hat = *wardrobe.GiveItem("hat_crown");
    wardrobe.EquipItem("mossling", hat.ItemType, hat);
    EXPECT_THAT(
        Take("PetItemChange"),
        ElementsAre(StartsWith("PetItemChange PetID=mossling NewItemID=hat_crown OldItemID=none IsUsed=False")));

    auto& rewards = Get<PrestigeRewardsManager>();
    while (rewards.CanGenerateRewards()) rewards.GenerateReward();
    rewards.ReceiveAllRewards();
    EXPECT_THAT(Take("PrestigeRewardCollected"),
                ElementsAre(StartsWith("PrestigeRewardCollected Count=6 TimeStacked=-180 RewardsID=")));
}

}  // namespace

}  // namespace Fernhollow
