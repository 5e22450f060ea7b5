/*
 * Implements the commands of a debug console. `Commands` pairs each typed name with a help text
 * and a free function, and these functions reach the game's services through one shared container.
 * `Init` has to store that container before a command runs. A service fetched with `Get` is used
 * without a test, while `GetOrReport` logs a missing one and returns null, which its callers
 * check. The last command is unlike the others: it unloads the game's scenes and loads a test
 * scene.
 */
#include "Game/DebugCheats/Cheats.h"

#include <fmt/ranges.h>

#include "Architecture/Logger/Log.h"
#include "Core/Bank/BankTypes.h"
#include "Core/Bank/Catalogue/BankGroup.h"
#include "Core/Bank/Catalogue/BankItem.h"
#include "Core/Bank/Catalogue/BankSettings.h"
#include "Core/Bank/Store/PurchaseHistoryManager.h"
#include "Core/Bank/Store/PurchaseManager.h"
#include "Core/Bank/Store/PurchasePointsManager.h"
#include "Core/Customizations/Catalogue/CustomizationsSettings.h"
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/RoomsCustomizationsManager.h"
#include "Core/Dialogs/DialogWindowModels.h"
#include "Core/Dialogs/DialogsManager.h"
#include "Core/Dialogs/DialogsSettings.h"
#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Rewards/RewardsQueueManager.h"
#include "Core/Slots/SlotsManager.h"
#include "Engine/Injection/DiContainer.h"
#include "Engine/Object/Lists.h"
#include "Engine/Object/PerRun.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Reflection/WholeNumber.h"
#include "Engine/Scene/Scenes.h"
#include "General/Entities/EntityModel.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/Logic/ExperienceResource.h"
#include "Prestige/PrestigeRewardsManager.h"
#include "Submodule/Pets.Quests/PetsQuestsSource.h"
#include "Submodule/PetsGenerator/PetGenerator.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/UI/UIManager.h"
#include "Subsystem/UI/UIWindowType.h"

namespace Fernhollow {

namespace {

constexpr const char* TestProduct1 = "crystals_small";
constexpr const char* TestProduct2 = "crystals_medium";

// The container sits here so that the free functions can share it without being passed it.
struct Game {
    Weak<DiContainer> _container;
};

template <class T>
T& Get() {
    return PerRun<Game>()._container->Resolve<T>();
}

template <class T>
T* GetOrReport() {
    // The type's name goes into the log, and the caller has to stop on null.
    T* service = PerRun<Game>()._container->TryResolve<T>();
    if (!service) Log::Error("{0} is not available!", TypeOf<T>().Name());
    return service;
}

template <class T>
T& Settings() {
    return Get<AssetsManager>().RequireModuleSettings<T>();
}

// No argument means 1 and text that isn't a number means 0: "5" gives 5 and "abc" gives 0.
// Negative numbers pass through.
int CountIn(const CommandArguments& args) {
    return args.empty() ? 1 : TryParseInt(args.front()).value_or(0);
}

void AddExp(const CommandArguments& args) {
    auto& resources = Get<GameResourcesManager>();
    resources.AddResource(GameResourceType::Experience, CountIn(args), "Cheat");
    // The level calls need the resource's own type. One large grant may be enough for several
    // levels, hence the loop.
    const Ref<ExperienceResource> experience =
        Cast<ExperienceResource>(resources.GetResource(GameResourceType::Experience));
    while (experience->CanLevelUp()) experience->LevelUp();
    Log::Info("experience {0}", experience->Amount());
}

void AllMerge() {
    auto& inbox = Get<RewardsQueueManager>();
    for (const MergeChainModel* chain : MergeChainModel::Objects()) {
        for (const auto& item : chain->items) {
            // Two of each item go in, so a chain of 5 items adds 10 to the queue.
            inbox.AddItem(*item);
            inbox.AddItem(*item);
        }
    }
}

void Crash() {
    // Nothing here catches it, so it travels on to whoever ran the command.
    throw std::runtime_error("Test exception. It's alive!!!");
}

void TestPurchase(const std::string& productId) {
    // The callback takes its own copy of the ID. The callers pass a literal, so `productId` refers
    // to a temporary string that is gone once this call returns, while the purchase may finish
    // later.
    Get<PurchaseManager>().BuyProduct(productId, [productId] {
        Log::Info(productId + " purchase finished");
        return true;
    });
}

void TestPurchase1() {
    TestPurchase(TestProduct1);
}

void TestPurchase2() {
    TestPurchase(TestProduct2);
}

void PrintPurchaseHistory() {
    Log::Info(fmt::format("PurchaseHistory: {}", fmt::join(Get<PurchaseHistoryManager>().GetProductIds(), ",")));
}

// Gives the items of the first hard currency group. Without such a group the list is empty, and
// each index typed for it is refused.
std::vector<Ref<BankItem>> CrystalOffers() {
    for (const auto& group : Settings<BankSettings>().BankGroups) {
        if (group->GroupType == BankGroupType::HardCurrency) return group->items;
    }
    return {};
}

// A bad argument is logged and skipped, and the rest still count. With 3 offers, "0 x 7 2" records
// the offers at 0 and 2 and logs two errors.
void AddProductToPurchaseHistory(const CommandArguments& args) {
    const auto offers = CrystalOffers();
    for (const std::string& argument : args) {
        const std::optional<int> index = TryParseInt(argument);
        if (!index) {
            Log::Error("Wrong argument!");
        } else if (!HasIndex(offers, *index)) {
            Log::Error("Wrong index!");
        } else {
            Get<PurchaseHistoryManager>().AddPurchase(offers[*index]->ItemPrice.ProductId);
        }
    }
    // Printed once at the end, also when nothing was added, so the command without arguments just
    // shows the history.
    PrintPurchaseHistory();
}

void PrintPurchasePoints() {
    if (const auto* points = GetOrReport<PurchasePointsManager>())
        Log::Info("Current purchase points: ({0})", points->PurchasePoints());
}

/// Null, with the reason logged, when the command names no chain or the game has no dialogs.
DialogsManager* DialogsFor(const std::string& command, const CommandArguments& args) {
    // Both callers go on to read `args.front()`, which is undefined for an empty list, so the
    // arguments are checked before the service is.
    if (!args.empty()) return GetOrReport<DialogsManager>();
    Log::Error("Invalid command arguments, usage example: " + command + " {DialogChainId}");
    return nullptr;
}

void Unlock(DialogsManager& dialogs, const DialogChainSettings& chain) {
    // `AddNewDialog` is told only the chain, so it is called once for each dialog in it: 3 calls
    // for a chain of 3.
    for (int i = 0; i < CountOf(chain.Dialogs); ++i) dialogs.AddNewDialog(chain.ID);
}

void ShowDialog(const CommandArguments& args) {
    DialogsManager* dialogs = DialogsFor("ShowDialog", args);
    if (!dialogs) return;
    // Adds one dialog, not the whole chain, and does so before the window opens on it. The dialog
    // stays added even if there is no UI manager to show it.
    dialogs->AddNewDialog(args.front());
    if (auto* ui = GetOrReport<UIManager>())
        ui->Show(DialogWindowType::DialogWindow, New<MessengerWindowModel>(args.front()));
}

void AddDialogChain(const CommandArguments& args) {
    DialogsManager* dialogs = DialogsFor("AddDialogChain", args);
    if (!dialogs) return;
    for (const auto& chain : Settings<DialogsSettings>().Chains) {
        // Only the first chain with this ID is unlocked. An unknown ID runs through the loop and
        // adds nothing.
        if (chain->ID == args.front()) return Unlock(*dialogs, *chain);
    }
}

void AddAllDialogs() {
    DialogsManager* dialogs = GetOrReport<DialogsManager>();
    if (!dialogs) return;
    for (const auto& chain : Settings<DialogsSettings>().Chains) Unlock(*dialogs, *chain);
}

void GiveAllPetItems() {
    auto& wardrobe = Get<PetsCustomizationsManager>();
    // The list comes from the settings and not from what the player owns, so items already owned
    // are given as well.
    for (const auto& entry : Settings<CustomizationsSettings>().PetItems()) wardrobe.GiveItem(entry.Settings->ID, 1);
}

void GiveAllRoomItems() {
    auto& furnishings = Get<RoomsCustomizationsManager>();
    for (const auto& entry : Settings<CustomizationsSettings>().RoomItems())
        furnishings.GiveItem(entry.Settings->ID, 1);
}

void PrintPetGeneratorInfo() {
    Log::Info(Get<PetGenerator>().DebugInfo());
}

void ReRollGeneratedPets() {
    Get<PetGenerator>().DebugReRoll();
}

void AddPrestigeReward(const CommandArguments& args) {
    // The number goes to `SetRewards` as it is, so the command without an argument sets 1.
    Get<PrestigeRewardsManager>().SetRewards(CountIn(args));
}

void AddAllPetsToCollections() {
    auto& rooms = Get<SlotsManager>();
    for (const auto& pet : Settings<CustomizationsSettings>().PetsCustomizations) {
        // Each pet's room slot is added first. The pet is then taken out of its slot and put into
        // the collection, and its quests are destroyed.
        rooms.AddSlot(pet->RoomID);
        Get<PetsInSlotsManager>().RemovePetFromSlot(pet->ID);
        Get<PetsCustomizationsManager>().AddPet(pet->ID);
        Get<PetsQuestsSource>().DestroyQuestsCheat(pet->ID);
    }
    // Done once, after the last pet has been moved.
    Get<PetGenerator>().ResetPets();
}

/// Has no owner, since it outlives every scene.
Task<> ReplaceGameWithSkeletonScene(Ref<AssetsManager> assets) {
    // The console that ran the command is still using its scene.
    co_await NextFrame();
    // The next scene's container is given this same manager. The lambda holds its own reference,
    // so the manager survives the unloading below.
    const auto handOver = [assets](DiContainer& container) { container.BindInstance(*assets).AsSelf(); };
    // Scenes are unloaded from the end of the list until the survivors' scene is last. That scene
    // has to be in the list, or the loop would run past its start.
    Scenes& scenes = Scenes::Current();
    while (scenes.Roots().back().Get() != &scenes.Survivors()) scenes.Unload(*scenes.Roots().back());

    // The game's container has taken the settings with it.
    co_await assets->InitializeAsync();
    // The settings are loaded after the manager is initialised and before the scene, which
    // receives them through `handOver`.
    co_await assets->LoadModulesSettings();
    AssetService::Current().LoadScene("TestSkeletonAnimation", LoadSceneMode::Single, handOver);
}

void GoToCustomScene() {
    // The manager is fetched now, while the game's container still exists. The task isn't awaited,
    // so the command returns before the scenes change.
    ReplaceGameWithSkeletonScene(Get<AssetsManager>());
}

}  // namespace

void Cheats::Init(DiContainer& container) {
    // A later call replaces the container for all the commands.
    PerRun<Game>()._container = container;
}

// The first string is what is typed, and it need not match the function: MakePurchaseHistory runs
// `AddProductToPurchaseHistory`, and SetPReward runs `AddPrestigeReward`. Functions with and
// without arguments can both be listed.
std::vector<CommandMethodAttribute> Cheats::Commands() const {
    return {
        {"AddExp", "Add int experience", &AddExp},
        {"AllMerge", "Add all merge items", &AllMerge},
        {"Crash", "Generate exception", &Crash},
        {"TestPurchase1", "Test purchase", &TestPurchase1},
        {"TestPurchase2", "Test purchase", &TestPurchase2},
        {"PrintPurchaseHistory", "Print purchase history", &PrintPurchaseHistory},
        {"MakePurchaseHistory", "Example: MakePurchaseHistory 0 1", &AddProductToPurchaseHistory},
        {"PrintPurchasePoints", "Print purchase points", &PrintPurchasePoints},
        {"ShowDialog", "Shows dialog with id", &ShowDialog},
        {"AddDialogChain", "Add dialog chain", &AddDialogChain},
        {"AddAllDialogs", "Add all dialogs", &AddAllDialogs},
        {"GivePetItems", "Give all pets customization items", &GiveAllPetItems},
        {"GiveRoomItems", "Give all rooms customization items", &GiveAllRoomItems},
        {"PetGeneratorInfo", "Print pet generator info", &PrintPetGeneratorInfo},
        {"rrpets", "ReRoll generated pets", &ReRollGeneratedPets},
        {"SetPReward", "Set prestige rewards", &AddPrestigeReward},
        {"CollectAllPets", "Add all pets to collections", &AddAllPetsToCollections},
        {"CustomScene", "Test customization scene", &GoToCustomScene},
    };
}

DESCRIBE(Cheats) {}

}  // namespace Fernhollow
