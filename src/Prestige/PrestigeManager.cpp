/*
 * Adds up prestige from the collected item IDs and the worth that the catalogue gives to pets and
 * items. A newly collected ID, or a change among the pets, leads to UpdatePrestige, which
 * refreshes the totals pet by pet, sums them and raises OnPrestigeChange. Only the two ID sets are
 * saved; the totals are derived from them again after loading. Load puts the saved sets in place,
 * so anything collected before it would be replaced.
 */
#include "Prestige/PrestigeManager.h"

#include "Architecture/Logger/Log.h"
#include "Core/Customizations/Catalogue/CustomizationsSettings.h"
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/RoomsCustomizationsManager.h"
#include "Core/Pets/PetsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {
namespace {

// Walks the catalogue rather than the collected IDs, so a collected ID that this catalogue lacks
// adds nothing here.
template <class Entry>
int WorthOf(const std::vector<Entry>& catalogue, const OrderedSet<std::string>& collected) {
    int worth = 0;
    for (const Entry& entry : catalogue) {
        if (collected.Contains(entry.Settings->ID)) worth += entry.Settings->Prestige;
    }
    return worth;
}

}  // namespace

PrestigeManager::PrestigeManager(PetsManager& petsManager, PetsCustomizationsManager& petsCustomizations,
                                 RoomsCustomizationsManager& roomsCustomizations, SaveManager& saveManager,
                                 AssetsManager& assetsManager)
    : _petsManager(petsManager),
      _petsCustomizations(petsCustomizations),
      _roomsCustomizations(roomsCustomizations),
      _saveManager(saveManager),
      _customizationsSettings(assetsManager.RequireModuleSettings<CustomizationsSettings>()) {}

bool PrestigeManager::IsPrestigeAccrued(const std::string& itemID) const {
    return _saveData->PetItems.Contains(itemID) || _saveData->RoomItems.Contains(itemID);
}

void PrestigeManager::Collect(OrderedSet<std::string>& collected, const std::string& itemID) {
    // A repeated ID stops here, with no save marked and no recount.
    if (!collected.Add(itemID)) return;
    SetDirty(true);
    UpdatePrestige();
}

CustomizationItems PrestigeManager::GetPetItemsWithNotCollectedPrestige(const std::optional<MultiEnum>& type,
                                                                        const std::optional<std::string>& petId) const {
    return NotCollected(_petsCustomizations, type, petId);
}

CustomizationItems PrestigeManager::GetRoomItemsWithNotCollectedPrestige(
    const std::optional<MultiEnum>& type, const std::optional<std::string>& roomId) const {
    return NotCollected(_roomsCustomizations, type, roomId);
}

// Filters its own list, matching by ID: once one copy of an item is collected, every copy with
// that ID drops out.
CustomizationItems PrestigeManager::NotCollected(const CustomizationsManager& owner,
                                                 const std::optional<MultiEnum>& type,
                                                 const std::optional<std::string>& wearerID) const {
    CustomizationItems items = wearerID ? owner.GetItems(*wearerID) : owner.Items();
    std::erase_if(items, [&](const CustomizationItem* item) {
        return IsPrestigeAccrued(item->ID) || (type && item->ItemType != *type);
    });
    return items;
}

void PrestigeManager::UpdatePrestige() {
    for (const auto& collected : _petsCustomizations.Datas()) UpdatePetPrestige(*collected->Settings, false);
    // This pass must come second, as it overwrites what the first stored for pets that still live
    // here. For a pet worth 10 with collected items worth 5, the first pass stores 15 and this one
    // 5.
    for (const Pet* living : _petsManager.Pets()) {
        if (const PetCustomizationSettings* settings = _customizationsSettings.FindPet(living->ID())) {
            UpdatePetPrestige(*settings, true);
        } else {
            Log::Error("petSettings not found, petID: " + living->ID());
        }
    }
    RecalculateAllPrestige();
}

// Assigns the pet's total instead of adding to it, so a recount does not inflate it. A pet whose
// room is not found gets nothing for room items.
void PrestigeManager::UpdatePetPrestige(const PetCustomizationSettings& pet, bool ignorePetPrestige) {
    const RoomCustomizationSettings* room = _customizationsSettings.FindRoom(pet.RoomID);
    _petsPrestige[pet.ID] = (ignorePetPrestige ? 0 : pet.Prestige) + WorthOf(pet.Items(), _saveData->PetItems) +
                            (room ? WorthOf(room->Items(), _saveData->RoomItems) : 0);
}

// Sums from zero: pet totals of 9 and 5 give 14 points, which PrestigeStars turns into 14 / 5 = 2
// stars.
void PrestigeManager::RecalculateAllPrestige() {
    _prestigePoints = 0;
    for (const auto& [petID, prestige] : _petsPrestige) _prestigePoints += prestige;
    OnPrestigeChange();
}

void PrestigeManager::Load() {
    _saveData = _saveManager.Get<PrestigeSaveData>();
    // Set before the count below, because PrestigeRewardsManager checks IsLoaded when the event
    // reaches it and would otherwise go on waiting.
    _isLoaded = true;
    _petsCustomizations.OnPetAdded.Add(this, &PrestigeManager::UpdatePrestige);
    _petsManager.OnPetAdded.Add(this, &PrestigeManager::UpdatePrestige);
    _petsManager.OnPetRemoved.Add(this, &PrestigeManager::UpdatePrestige);
    UpdatePrestige();
}

void PrestigeManager::Save() {
    _saveManager.Set(*_saveData);
}

void PrestigeManager::Dispose() {
    _petsCustomizations.OnPetAdded.RemoveAll(this);
    _petsManager.OnPetAdded.RemoveAll(this);
    _petsManager.OnPetRemoved.RemoveAll(this);
}

DESCRIBE(PrestigeSaveData, "Fernhollow.Bramblepaw.Prestige.PrestigeSaveData") {
    type.Field("PetItems", &PrestigeSaveData::PetItems).Field("RoomItems", &PrestigeSaveData::RoomItems);
}

DESCRIBE(PrestigeManager) {}

}  // namespace Fernhollow
