#include "Core/Pets/States/PetsSleepStateManager.h"

#include "Core/Pets/PetsManager.h"
#include "Core/Pets/Settings/PetInteractionsSettings.h"
#include "Core/Pets/Settings/PetsSettings.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Time/Clock.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

PetsSleepStateManager::PetsSleepStateManager(PetsManager& petsManager, SaveManager& saveManager,
                                             AssetsManager& assetsManager)
    : _petsManager(petsManager),
      _saveManager(saveManager),
      _settings(assetsManager.RequireModuleSettings<PetsSettings>()) {
    petsManager.OnPetAdded.Add(this, &PetsSleepStateManager::HandlePetAdded);
    petsManager.OnPetRemoved.Add(this, &PetsSleepStateManager::HandlePetRemoved);
}

bool PetsSleepStateManager::IsStateActive(const std::string& petId) const {
    return _saveData->PetsSleepData.ValueOr(petId).IsPetSleeping;
}

void PetsSleepStateManager::SetIsPetSleeping(const std::string& petId, bool isPetSleeping) {
    PetSleepData* data = _saveData->PetsSleepData.Find(petId);
    if (!data || data->IsPetSleeping == isPetSleeping) return;
    data->IsPetSleeping = isPetSleeping;
    SetDirty(true);
    OnPetSleepStateChanged(petId, isPetSleeping);
}

void PetsSleepStateManager::ResetPetSleeping(const std::string& petId) {
    UpdatePetLastInteracionTime(petId);
    SetIsPetSleeping(petId, false);
}

std::optional<DateTime> PetsSleepStateManager::GetPetLastInteracionTime(const std::string& petId) const {
    const PetSleepData* data = _saveData->PetsSleepData.Find(petId);
    return data ? std::optional(DateTime{data->LastInteracionTime}) : std::nullopt;
}

void PetsSleepStateManager::SetPetLastInteracionTime(const std::string& petId, DateTime time) {
    PetSleepData* data = _saveData->PetsSleepData.Find(petId);
    if (!data) return;
    data->LastInteracionTime = time.Ticks;
    UpdatePetSleepTimer(petId, time);
    SetDirty(true);
    OnPetLastInteractionTimeChanged(petId);
}

void PetsSleepStateManager::UpdatePetLastInteracionTime(const std::string& petId) {
    SetPetLastInteracionTime(petId, Clock::UtcNow());
}

void PetsSleepStateManager::UpdatePetSleepTimer(const std::string& petId, DateTime time) {
    RemovePetSleepTimer(petId);
    const auto timer = New<Timer>(time, GetSleepSettings(petId).FallSpeepInactiveTime, 0, true, true);
    timer->OnComplete.Add(this, [this, petId] { HandlePetSleepTimerComplete(petId); });
    _petSleepTimers.Add(petId, timer);
}

void PetsSleepStateManager::RemovePetSleepTimer(const std::string& petId) {
    if (Timer* timer = _petSleepTimers.ValueOr(petId)) timer->Dispose();
    _petSleepTimers.Remove(petId);
}

void PetsSleepStateManager::HandlePetSleepTimerComplete(std::string petId) {
    RemovePetSleepTimer(petId);
    const Pet* pet = _petsManager.GetPetByID(petId);
    if (pet && pet->MoodIdx() >= GetSleepSettings(petId).MinDemandsLevelForSleep) SetIsPetSleeping(petId, true);
}

const PetSleepSettings& PetsSleepStateManager::GetSleepSettings(const std::string& petId) const {
    return _settings.InteractionsOf(_petsManager.GetPetByID(petId)).PetSleepSettings;
}

void PetsSleepStateManager::HandlePetAdded(Pet& pet) {
    if (_saveData->PetsSleepData.Contains(pet.ID())) return;
    _saveData->PetsSleepData.Add(pet.ID(), {});
    UpdatePetLastInteracionTime(pet.ID());
}

void PetsSleepStateManager::HandlePetRemoved(Pet& pet) {
    if (!_saveData->PetsSleepData.Remove(pet.ID())) return;
    RemovePetSleepTimer(pet.ID());
    SetDirty(true);
}

void PetsSleepStateManager::Load() {
    _saveData = _saveManager.Get<PetsSleepSaveData>();
    for (const auto& [petId, data] : _saveData->PetsSleepData) UpdatePetSleepTimer(petId, {data.LastInteracionTime});
    for (Pet* pet : _petsManager.Pets()) HandlePetAdded(*pet);
}

void PetsSleepStateManager::Save() {
    _saveManager.Set(*_saveData);
}

void PetsSleepStateManager::Dispose() {
    _petsManager.OnPetAdded.RemoveAll(this);
    _petsManager.OnPetRemoved.RemoveAll(this);
    for (const std::string& petId : _petSleepTimers.Keys()) RemovePetSleepTimer(petId);
}

DESCRIBE(PetSleepData) {
    type.Field("LastInteracionTime", &PetSleepData::LastInteracionTime)
        .Field("IsPetSleeping", &PetSleepData::IsPetSleeping);
}

DESCRIBE(PetsSleepSaveData, "Fernhollow.Core.Pets.PetsSleepSaveData") {
    type.Field("PetsSleepData", &PetsSleepSaveData::PetsSleepData);
}

DESCRIBE(PetsSleepStateManager) {}

}  // namespace Fernhollow
