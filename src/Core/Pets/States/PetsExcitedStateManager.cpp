/*
 * Keeps the set of excited pets in the save data. AddPetID and RemovePetID change the set and then
 * go through Announce, which tells the listeners and marks the data for saving. Load has to run
 * first, as it provides _saveData.
 */
#include "Core/Pets/States/PetsExcitedStateManager.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

void PetsExcitedStateManager::AddPetID(const std::string& petID) {
    _saveData->ExcitedPets.Add(petID);
    Announce(petID);
}

void PetsExcitedStateManager::RemovePetID(const std::string& petID) {
    _saveData->ExcitedPets.Remove(petID);
    Announce(petID);
}

void PetsExcitedStateManager::Announce(const std::string& petID) {
    // The flag is read back from the set, so the set must be changed before Announce is called.
    OnPetExcitedStateChanged(petID, IsStateActive(petID));
    SetDirty(true);
}

void PetsExcitedStateManager::Load() {
    _saveData = _saveManager.Get<PetExcitedStateSaveData>();
}

void PetsExcitedStateManager::Save() {
    _saveManager.Set(*_saveData);
}

DESCRIBE(PetExcitedStateSaveData, "Fernhollow.Core.Pets.PetExcitedStateSaveData") {
    type.Field("ExcitedPets", &PetExcitedStateSaveData::ExcitedPets);
}

DESCRIBE(PetsExcitedStateManager) {}

}  // namespace Fernhollow
