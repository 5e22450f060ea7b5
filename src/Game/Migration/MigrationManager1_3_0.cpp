/*
 * Replaces the save of another version with a nearly empty one: everything but the purchase
 * history goes, and a crystal balance is worked out again from the products in that history.
 * `Migrate` runs the steps in a fixed order and creates the save store that the other methods
 * share, so none of them may run before it. What a product is worth comes from the present bank
 * settings, not from the old save.
 */
#include "Game/Migration/MigrationManager1_3_0.h"

#include "Architecture/Logger/Log.h"
#include "Core/Bank/BankTypes.h"
#include "Core/Bank/Catalogue/BankGroup.h"
#include "Core/Bank/Catalogue/BankItem.h"
#include "Core/Bank/Catalogue/BankSettings.h"
#include "Core/Bank/Store/PurchaseHistoryManager.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Serialization/Json.h"
#include "Engine/System/Application.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/GameResourcesSettings.h"
#include "General/GameResources/Logic/AccumulatedResource.h"
#include "General/Quests/Quest.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

void MigrationManager1_3_0::Migrate() {
    _saveManager = _saveManagerFactory.Create();
    // Tests for equality, not order, so a downgrade migrates just like an upgrade. The store
    // already exists at this point, which lets `Wipe` work after an early return too.
    if (_saveManager->SaveData.ApplicationVersion == Application::Version()) return;

    DeleteAllButHistory();
    _saveManager->Set(_saveManager->Get<PurchaseHistorySaveData>());
    GiveCrystal();
    _saveManager->SaveJsonToFile("Metadata", Json::ToText(SaveData{.ApplicationVersion = Application::Version()}));
}

void MigrationManager1_3_0::Wipe() {
    _saveManager->DeleteSave();
}

// Takes the folder from the history's own path and removes whatever else lies in it, subfolders
// with their contents included. The iterator builds its entries from that same parent path, so the
// history's entry compares equal and is spared.
void MigrationManager1_3_0::DeleteAllButHistory() const {
    const std::filesystem::path history = _saveManager->GetFilePath(TypeOf<PurchaseHistorySaveData>().Name());
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(history.parent_path())) {
        if (file != history) std::filesystem::remove_all(file);
    }
}

void MigrationManager1_3_0::GiveCrystal() {
    auto& record = _saveManager->Get<GameResourcesSaveData>();
    const auto& resources = _assetsManager.RequireModuleSettings<GameResourcesSettings>().resources;
    for (const auto& [type, resource] : resources) resource->LoadFrom(record.resourceSaves.ValueOr(type));

    // Taken after the loading above, so the purchases are added to a loaded state of the right
    // type.
    const Ref<ResourceSave> fresh = resources.At(GameResourceType::Crystals)->SaveTo();
    auto* crystals = Cast<AccumulatedResource::Save>(fresh);
    if (!crystals) return Log::Error("crystalsSave not found");

    for (const std::string& productId : _saveManager->Get<PurchaseHistorySaveData>().ProductIds) {
        // Each listed product adds its worth: a start of 20 with products of 100 and 500 gives
        // 620. Saturation keeps a very large sum at the limit instead of letting it wrap around.
        crystals->amount = SaturatingAdd(crystals->amount, CrystalsOf(productId));
    }
    // `crystals` points into `fresh`, so the sum is already in what is stored here.
    record.resourceSaves[GameResourceType::Crystals] = fresh;
    _saveManager->Set(record);
}

// Searches the first hard-currency group only, and counts only the first reward of the matching
// item. A product that isn't found, or has no reward, is worth 0 and leaves the balance as it was.
int MigrationManager1_3_0::CrystalsOf(const std::string& productId) const {
    const auto& groups = _assetsManager.RequireModuleSettings<BankSettings>().BankGroups;
    const auto group =
        std::ranges::find_if(groups, [](const auto& each) { return each->GroupType == BankGroupType::HardCurrency; });
    if (group == groups.end()) return 0;

    for (const auto& item : (*group)->items) {
        if (item->ItemPrice.ProductId != productId) continue;
        const QuestElement* goods = item->GetCurrentExchange()->GetFirstReward();
        return goods ? goods->amount : 0;
    }
    return 0;
}

DESCRIBE(MigrationManager1_3_0) {}

}  // namespace Fernhollow
