/*
 * Boots the game, or tries to, and checks what must hold around a start: the loaders' order, the
 * bindings of the bag, saving on lost focus, a failing crash reporter, torn content, and rewards
 * that come with dialogs. Most tests call Start(), drive the game with Run and read its services
 * through Get. Whatever must be in place before the boot goes into options.beforeBoot ahead of
 * that. The test of torn content constructs Drive::Player itself, because there the construction
 * has to throw.
 */
#include "Architecture/Loader/ILoader.h"
#include "Core/Dialogs/DialogQuestElement.h"
#include "Core/Merge/Board/IMergeDropSlot.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Injection/DiContainer.h"
#include "Engine/Object/Console.h"
#include "Engine/Services/ICrashReporter.h"
#include "Engine/Services/Services.h"
#include "Engine/System/Application.h"
#include "Engine/System/Files/Files.h"
#include "Game/Rewards/RewardsManager.h"
#include "General/GameResources/GameResourceDiscoveryManager.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "Submodule/MergeInventory/BrambleMergeInventoryManager.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/UI/UIManager.h"
#include "Subsystem/UI/UIWindowType.h"
#include "tests/Play/Support/PlayTest.h"
#include "tools/drive/Game/GameKnowledge.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using StartTest = PlayTest;

struct BrokenReporter final : ICrashReporter {
    // Not a coroutine, as its body has no co_await or co_return: the exception leaves at the call
    // itself, not through the returned Task.
    Task<DependencyStatus> CheckAndFixDependencies() override { throw std::runtime_error("no reporter"); }
    void Start() override {}
    void SetReportUncaughtExceptionsAsFatal(bool) override {}
};

TEST_F(StartTest, TheServicesLoadInTheirOrderAndNoDormantOneIsAmongThem) {
    Start();
    std::string names;
    // Joined into one string, a loader that is missing, added or moved fails the same comparison.
    // Each name brings its own space, so the expected text ends with one too.
    for (const ILoader* loader : Get<DiContainer>().ResolveAll<ILoader>()) names += loader->GetType().Name() + " ";
    EXPECT_EQ(names,
              "GlobalTimersManager GameResourcesManager SoundCoreManager FreeTicketsManager DelayedRewardsManager "
              "LevelRewardsManager "
              "QuestsManager BrookQuestsManager QuestsGenerator BankManager MergeItemsShopManager BuyEnergyManager "
              "PurchasePointsManager PurchaseHistoryManager TutorialsManager MergeCoreManager RewardsQueueManager "
              "MergeSellItemsManager MergeDiscoveryManager BrambleMergeInventoryManager MechanicsStatusesManager "
              "DialogsManager GameStateLoader BuildingsManager CollectionsManager GameResourceDiscoveryManager "
              "RateUsManager ");
}

TEST_F(StartTest, EachContractOfTheBagLeadsToTheOneBag) {
    Start();
    auto& container = Get<DiContainer>();
    Object& bag = container.Resolve(TypeOf<InventoryManager>());
    EXPECT_TRUE(Cast<BrambleMergeInventoryManager>(&bag));
    for (const Type* contract : {&TypeOf<ILoader>(), &TypeOf<ISaveEntity>(), &TypeOf<IMergeDropSlot>()}) {
        // Counted by address: 0 would mean that the contract misses the bag, 2 that it is bound
        // twice and would be loaded or saved twice.
        EXPECT_EQ(std::ranges::count(container.ResolveAll(*contract), &bag), 1) << contract->Name();
    }
    // The concrete class is no contract of its own; the bag is reached through InventoryManager.
    EXPECT_FALSE(container.TryResolve(TypeOf<BrambleMergeInventoryManager>()));
}

TEST_F(StartTest, LosingTheFocusSavesAndRegainingItDoesNot) {
    Start();
    const std::filesystem::path record = Player().DataFolder() / "save" / "GameResourcesSaveData.json";
    const auto saved = [&] {
        // The record may not exist before the first save, so that is asked before it is read.
        return std::filesystem::exists(record) && Files::Read(record).find(R"("amount":777)") != std::string::npos;
    };
    SetBalance(GameResourceType::Coins, 777);
    // Focus has to come before blur: once blur has written 777, a save made on focus could no
    // longer be told apart.
    Run("focus");
    EXPECT_FALSE(saved());
    Run("blur");
    EXPECT_TRUE(saved());
}

TEST_F(StartTest, TheGameStartsWithoutItsCrashReporter) {
    options.beforeBoot = [] { Services::Use<ICrashReporter>(*New<BrokenReporter>()); };
    Start();
    EXPECT_EQ(State().screen, "Merge");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no reporter")));
}

TEST_F(StartTest, BrokenContentStopsTheStartAndWritesNothing) {
    // Each entry is the path and type of an asset. The hook below adds a tab, "test", a tab and
    // JSON that breaks off after its colon, which makes one torn record per pass.
    for (const char* broken :
         {"settings/AssetsSettings\tAssetsSettings", "scenes/Main\tSceneAsset", "scenes/UI\tSceneAsset"}) {
        const TemporaryFolder data;
        options.dataFolder = data.Path();
        // Stays empty if the game never quits, which then differs from the expected 1 just as a
        // wrong status does.
        std::optional<int> status;
        options.beforeBoot = [&] {
            Application::Current().OnQuit.Add(&AssetLibrary::Current(),
                                              [&] { status = Application::Current().ExitStatus(); });
            Console::SetPrinting(false);
            AssetLibrary::Current().MountPack(std::string(broken) + "\ttest\t{\"torn\":", "");
        };
        std::ostringstream output;
        options.game = std::make_shared<Drive::GameKnowledge>();
        EXPECT_THAT([&] { Drive::Player(options, output); },
                    testing::ThrowsMessage<std::exception>(HasSubstr("playable")));
        EXPECT_EQ(status, 1) << broken;
        EXPECT_TRUE(!exists(data.Path() / "save") || is_empty(data.Path() / "save")) << broken;
    }
}

TEST_F(StartTest, RewardsArriveWithTheirDialogsInTurnAndARefusedOneIsNotAnnounced) {
    Start();
    auto& rewards = Get<RewardsManager>();
    const auto books = New<ResourceQuestElement>(GameResourceType::Instrument_Book, 2);
    // The largest int cannot be added to a balance above zero without overflow, so this reward is
    // the one refused.
    const auto tooMany = New<ResourceQuestElement>(GameResourceType::Coins, std::numeric_limits<int>::max());
    size_t announced = 0;
    rewards.OnRewardsRecived.Add(&rewards, [&](const QuestElements& given) { announced = given.size(); });
    // Checked before the gift, or the same check afterwards would not show that the gift made the
    // discovery.
    EXPECT_FALSE(Get<GameResourceDiscoveryManager>().GetStatus(GameResourceType::Instrument_Book));

    // A window is open while the rewards arrive, so the dialogs have to wait until it is closed
    // below.
    Run("wait 1\ntap name:Crystals\nwait 1");
    rewards.GiveRewards(
        {books, tooMany, New<DialogQuestElement>("Dialog/wagon", 1), New<DialogQuestElement>("Dialog/mill", 1)},
        "Test");
    // Four rewards go in and three are announced: the books and the two dialogs. The refused coins
    // don't hold back those listed after them.
    EXPECT_EQ(announced, 3u);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("was refused")));
    EXPECT_TRUE(Get<GameResourceDiscoveryManager>().GetStatus(GameResourceType::Instrument_Book));

    Run("tap name:Close\nwait 2");
    // The list of windows must hold exactly one dialog each time, so two shown at once would fail.
    // Hiding the first lets the second come, and after the second none is left.
    for (int dialog = 0; dialog < 2; ++dialog) {
        EXPECT_THAT(State().windows, ElementsAre("DialogWindow"));
        Get<UIManager>().Hide(DialogWindowType::DialogWindow);
        Run("wait 2");
    }
    EXPECT_THAT(State().windows, ElementsAre());
}

}  // namespace
}  // namespace Fernhollow
