/*
 * Puts a pet to sleep when a timer counted from its last interaction completes. Recording an
 * interaction stores the time and replaces the timer; completion checks the mood and may set the
 * sleep flag, which raises an event when it changes. The save data holds the times and flags, and
 * _petSleepTimers the timers that are still waiting. Load must run before the other calls that
 * read _saveData.
 */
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
    // A repeated value raises no event and marks nothing for saving.
    if (!data || data->IsPetSleeping == isPetSleeping) return;
    data->IsPetSleeping = isPetSleeping;
    SetDirty(true);
    OnPetSleepStateChanged(petId, isPetSleeping);
}

void PetsSleepStateManager::ResetPetSleeping(const std::string& petId) {
    // The time goes first, so a listener told of the waking already finds the new time and a new
    // timer running. For a pet that is awake, only the time and the timer change.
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
    // The old timer has to go first, because CreatePetSleepTimer keeps an existing one.
    RemovePetSleepTimer(petId);
    CreatePetSleepTimer(petId, time);
}

void PetsSleepStateManager::CreatePetSleepTimer(const std::string& petId, DateTime lastInteractionTime) {
    if (_petSleepTimers.Contains(petId)) return;
    const auto timer = New<Timer>(lastInteractionTime, GetSleepSettings(petId).FallSpeepInactiveTime, 0, true, true);
    timer->OnComplete.Add(this, [this, petId] { HandlePetSleepTimerComplete(petId); });
    _petSleepTimers.Add(petId, timer);
}

void PetsSleepStateManager::RemovePetSleepTimer(const std::string& petId) {
    if (Timer* timer = _petSleepTimers.ValueOr(petId)) timer->Dispose();
    _petSleepTimers.Remove(petId);
}

// The ID comes by value because removing the timer may destroy the handler that holds the captured
// copy.
void PetsSleepStateManager::HandlePetSleepTimerComplete(std::string petId) {
    RemovePetSleepTimer(petId);
    const Pet* pet = _petsManager.GetPetByID(petId);
    // The pet may be gone by now. The mood is judged at completion, with the settings of the level
    // the pet has then. With a minimum of 2, a pet at mood 1 stays awake and one at 2 falls
    // asleep; no new wait starts here in either case.
    if (pet && pet->MoodIdx() >= GetSleepSettings(petId).MinDemandsLevelForSleep) SetIsPetSleeping(petId, true);
}

const PetSleepSettings& PetsSleepStateManager::GetSleepSettings(const std::string& petId) const {
    return _settings.InteractionsOf(_petsManager.GetPetByID(petId)).PetSleepSettings;
}

void PetsSleepStateManager::HandlePetAdded(Pet& pet) {
    AddPetSleepData(pet.ID());
}

void PetsSleepStateManager::HandlePetRemoved(Pet& pet) {
    RemovePetSleepData(pet.ID());
}

void PetsSleepStateManager::AddPetSleepData(const std::string& petId) {
    if (_saveData->PetsSleepData.Contains(petId)) return;
    // The entry has to exist before the time is set, since SetPetLastInteracionTime ignores an ID
    // without one.
    _saveData->PetsSleepData.Add(petId, {});
    SetDirty(true);
    UpdatePetLastInteracionTime(petId);
}

void PetsSleepStateManager::RemovePetSleepData(const std::string& petId) {
    if (!_saveData->PetsSleepData.Contains(petId)) return;
    RemovePetSleepTimer(petId);
    _saveData->PetsSleepData.Remove(petId);
    SetDirty(true);
}

void PetsSleepStateManager::LoadPetsSleepData(Ref<PetsSleepSaveData> record) {
    _saveData = std::move(record);
    // Pets without an entry get one, and with it a timer that starts now. The loop below then
    // passes them over, as their timer exists, and starts the rest from their saved times.
    for (const Pet* pet : _petsManager.Pets()) AddPetSleepData(pet->ID());
    for (const auto& [petId, data] : _saveData->PetsSleepData) CreatePetSleepTimer(petId, {data.LastInteracionTime});
}

void PetsSleepStateManager::Load() {
    LoadPetsSleepData(_saveManager.Get<PetsSleepSaveData>());
}

void PetsSleepStateManager::Save() {
    _saveManager.Set(*_saveData);
}

// Only the subscriptions and timers go. The entries stay in the save data, from which Load can
// start the waits again.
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
