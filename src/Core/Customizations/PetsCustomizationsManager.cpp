/*
 * Keeps the collected pets and ties their record to the items handled by the base class. Load
 * brings back the saved pets first and then the items, AddPet extends the same record, and both go
 * through Collect, which makes one data object for each known pet.
 */
#include "Core/Customizations/PetsCustomizationsManager.h"

#include "Architecture/Logger/Log.h"
#include "Core/Customizations/Catalogue/CustomizationsSettings.h"
#include "Core/Customizations/ICustomizationMediator.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

// The settings are fetched twice because the base class is built before _settings is set.
PetsCustomizationsManager::PetsCustomizationsManager(SaveManager& saveManager, ICustomizationMediator& mediator,
                                                     AssetsManager& assetsManager)
    : CustomizationsManager(saveManager, assetsManager.RequireModuleSettings<CustomizationsSettings>().PetItems()),
      _settings(assetsManager.RequireModuleSettings<CustomizationsSettings>()),
      _mediator(mediator) {}

PetCustomizationData* PetsCustomizationsManager::FindData(const std::string& petID) const {
    const auto found = std::ranges::find(_datas, petID, &PetCustomizationData::PetID);
    return found == _datas.end() ? nullptr : found->Get();
}

PetCustomizationData* PetsCustomizationsManager::AddPet(const std::string& petID) {
    if (Contains(_record->Pets, petID)) return nullptr;
    // Recorded before the lookup: an ID the settings lack stays in the record but yields null and
    // no events.
    _record->Pets.push_back(petID);
    SetDirty(true);
    PetCustomizationData* data = Collect(petID);
    if (!data) return nullptr;
    OnPetAdded(*data);
    _mediator.PetAddedToCustomization();
    return data;
}

std::string PetsCustomizationsManager::GetRoomId(const std::string& petID) const {
    const auto* pet = _settings.FindPet(petID);
    return pet ? pet->RoomID.ID : "";
}

bool PetsCustomizationsManager::TryAutoEquipPet(const std::string& petID) {
    const PetCustomizationData* data = FindData(petID);
    if (!data) return false;
    std::vector<MultiEnum> slotTypes;
    for (const auto& slot : data->Slots()) slotTypes.push_back(slot->SlotType);
    // EquipBest is silent, so the one event below covers all the slots it changed.
    if (!EquipBest(petID, slotTypes)) return false;
    PetAutoEquipped(petID);
    return true;
}

void PetsCustomizationsManager::Load() {
    _record = _saveManager.Get<PetsCustomizationsSaveData>();
    // Loading raises no OnPetAdded, unlike AddPet.
    for (const std::string& petID : _record->Pets) Collect(petID);
    LoadItems(*_record);
}

std::vector<IIDKeeper*> PetsCustomizationsManager::CatalogueOf(const std::string& petID) const {
    if (const auto* pet = _settings.FindPet(petID)) return pet->IDKeepers();
    Log::Error("pet is null, petID: " + petID);
    return {};
}

void PetsCustomizationsManager::AnnounceGift() {
    // Listeners run before the sort, so they still find the new copy at the end of the list.
    ItemGiven();
    SortItems();
}

PetCustomizationData* PetsCustomizationsManager::Collect(const std::string& petID) {
    PetCustomizationSettings* settings = _settings.FindPet(petID);
    // The settings are checked first, so an unknown ID is not added to _petsIDs, and a repeated
    // one gives no second entry.
    if (!settings || !_petsIDs.Add(petID)) return nullptr;
    return _datas.emplace_back(New<PetCustomizationData>(*settings));
}

DESCRIBE(PetsCustomizationsManager) {}

}  // namespace Fernhollow
