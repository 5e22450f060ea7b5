/*
 * Keeps a saved queue of pet IDs. Load has to come first, because the queue methods, the preload
 * and Save all work on the record that it fetches. Adding and taking out both change the record,
 * mark it dirty and only then raise their event, so a listener sees the queue as it is afterwards.
 */
#include "Core/Pets/PetsInboxManager.h"

#include "Core/Pets/Settings/PetsSettings.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

PetsInboxManager::PetsInboxManager(AssetsManager& assetsManager, SaveManager& saveManager)
    : _saveManager(saveManager), _settings(assetsManager.RequireModuleSettings<PetsSettings>()) {}

void PetsInboxManager::AddPetIDToInbox(const std::string& petId, ObjectSource source, const std::string& sourceID) {
    _saveData->PetsIDs.push_back(petId);
    SetDirty(true);
    OnPetAdded(petId, source, sourceID);
}

std::string PetsInboxManager::GetPetIDFromInbox() {
    // A copy, because the element itself is gone by the time the ID is returned.
    std::string petId = _saveData->PetsIDs.at(0);
    RemoveFirst(_saveData->PetsIDs, petId);
    SetDirty(true);
    OnPetRemoved();
    return petId;
}

void PetsInboxManager::GetPetIDFromInbox(const std::string& petId) {
    std::erase(_saveData->PetsIDs, petId);
    SetDirty(true);
    // Raised once a call, whether two copies went or none.
    OnPetRemoved();
}

void PetsInboxManager::Load() {
    _saveData = _saveManager.Get<PetsInboxSaveData>();
}

void PetsInboxManager::Save() {
    _saveManager.Set(*_saveData);
}

std::vector<const IReferencedAsset*> PetsInboxManager::GetAssetToLoad(bool blocking) {
    if (!blocking) return {};
    std::vector<const IReferencedAsset*> views;
    for (const std::string& petId : _saveData->PetsIDs) {
        // An ID of an unknown kind is passed over here but stays in the queue.
        const PetSettings* settings = _settings.GetSettingsByID(petId);
        if (!settings) continue;
        const auto& view = settings->EvolutionSettings.front().ViewTemplateRef;
        if (view.IsSet()) views.push_back(&view);
    }
    return views;
}

DESCRIBE(PetsInboxSaveData, "Fernhollow.Core.Pets.PetsInboxSaveData") {
    type.Field("PetsIDs", &PetsInboxSaveData::PetsIDs);
}

DESCRIBE(PetsInboxManager) {}

}  // namespace Fernhollow
