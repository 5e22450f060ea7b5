/*
 * Keeps at most one timer per pet and marks the pet magical when it completes. A timer starts when
 * a pet is added, when a saved one is loaded, or on request; its completion goes through
 * SetPetState, which stores the flag and raises the event. The live timers sit in _timersByPetID,
 * while the save data holds the flag, the index of the next duration and a copy of the timer. Load
 * must come before the other calls that touch the save data.
 */
#include "Core/Pets/States/PetsMagicalStateManager.h"

#include "Architecture/Logger/Log.h"
#include "Core/Pets/PetsManager.h"
#include "Core/Pets/Settings/PetInteractionsSettings.h"
#include "Core/Pets/Settings/PetsSettings.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

PetsMagicalStateManager::PetsMagicalStateManager(PetsManager& petsManager, SaveManager& saveManager,
                                                 AssetsManager& assetsManager)
    : _petsManager(petsManager),
      _saveManager(saveManager),
      _settings(assetsManager.RequireModuleSettings<PetsSettings>()) {}

bool PetsMagicalStateManager::IsStateActive(const std::string& petID) const {
    return _saveData->DataByPetID.ValueOr(petID).MagicalStateActive;
}

void PetsMagicalStateManager::SetPetState(const std::string& petID, bool stateActive) {
    // Stored before the event, so a listener that calls IsStateActive gets the new value.
    GetOrCreateData(petID).MagicalStateActive = stateActive;
    SetDirty(true);
    OnPetMagicalStateChanged(petID, stateActive);
}

// The event comes last because StartTimer and StopTimer raise none: MagicalTimerModel fetches the
// timer in response to it and has to find the new one. With durations 10 and 20 and both flags
// set, the index goes to 0, the new timer takes 10 and the index ends at 1.
void PetsMagicalStateManager::ResetPetMagicalState(const std::string& petID, bool startTimer, bool resetTimer) {
    if (resetTimer) {
        GetOrCreateData(petID).TimerIndex = 0;
        StopTimer(petID);
    }
    if (startTimer) StartTimer(petID);
    SetPetState(petID, false);
}

std::optional<TimerSave> PetsMagicalStateManager::GetTimerSave(const std::string& petID) const {
    const Timer* timer = _timersByPetID.ValueOr(petID);
    return timer ? std::optional(timer->Save()) : std::nullopt;
}

void PetsMagicalStateManager::StartTimer(const std::string& petID) {
    if (DurationsOf(petID).empty()) {
        Log::Error("The pet {0} has no magical timers", petID);
        return;
    }
    Timer& timer = GetOrCreateTimer(petID);
    Data& data = GetOrCreateData(petID);
    timer.Init(static_cast<float>(GetTimerDuration(petID, data)), 0, true, true);
    // Taken after Init, so that the copy holds the new start.
    data.TimerSave = timer.Save();
    SetDirty(true);
}

const std::vector<int>& PetsMagicalStateManager::DurationsOf(const std::string& petID) const {
    return _settings.InteractionsOf(_petsManager.GetPetByID(petID)).MagicStateTimers;
}

// Needs a list that is not empty, which StartTimer checks. With durations 10, 20, 30 and index 0,
// three calls give 10, 20, 30 and leave the index at 3; after that back() gives 30 and the index
// stays.
int PetsMagicalStateManager::GetTimerDuration(const std::string& petID, Data& data) const {
    const std::vector<int>& durations = DurationsOf(petID);
    return HasIndex(durations, data.TimerIndex) ? durations[data.TimerIndex++] : durations.back();
}

void PetsMagicalStateManager::StopTimer(const std::string& petID) {
    Timer* timer = _timersByPetID.ValueOr(petID);
    if (!timer) return;
    _timersByPetID.Remove(petID);
    timer->Dispose();
    // LoadTimers makes a timer only for an entry with a saved copy, so clearing it keeps the
    // stopped timer from coming back.
    _saveData->DataByPetID[petID].TimerSave.reset();
    SetDirty(true);
}

Timer& PetsMagicalStateManager::GetOrCreateTimer(const std::string& petID) {
    Ref<Timer>& timer = _timersByPetID[petID];
    if (timer) return *timer;
    timer = New<Timer>();
    // Added only on creation, so starting an existing timer over does not add a second handler.
    // The ID is captured by copy because the handler outlives this call.
    timer->OnComplete.Add(this, [this, petID] { HandleTimerOnComplete(petID); });
    return *timer;
}

void PetsMagicalStateManager::HandleOnPetAdded(Pet& pet) {
    StartTimer(pet.ID());
}

void PetsMagicalStateManager::HandleOnPetRemoved(Pet& pet) {
    SetPetState(pet.ID(), false);
    StopTimer(pet.ID());
}

void PetsMagicalStateManager::Load() {
    _petsManager.OnPetAdded.Add(this, &PetsMagicalStateManager::HandleOnPetAdded);
    _petsManager.OnPetRemoved.Add(this, &PetsMagicalStateManager::HandleOnPetRemoved);
    _saveData = _saveManager.Get<PetsMagicalStateSaveData>();
    LoadTimers();
}

void PetsMagicalStateManager::LoadTimers() {
    for (auto& [petID, data] : _saveData->DataByPetID) {
        if (data.TimerIndex < 0) {
            Log::Error("The pet {0} was saved with the magical timer {1}; it begins with the first", petID,
                       data.TimerIndex);
            data.TimerIndex = 0;
        }
        if (data.TimerSave) GetOrCreateTimer(petID).Load(*data.TimerSave);
    }
}

void PetsMagicalStateManager::Save() {
    _saveManager.Set(*_saveData);
}

void PetsMagicalStateManager::Dispose() {
    _petsManager.OnPetAdded.RemoveAll(this);
    _petsManager.OnPetRemoved.RemoveAll(this);
    // The saved copies stay, unlike in StopTimer, so the next load can pick the timers up again.
    for (Timer* timer : Timers()) timer->Dispose();
    _timersByPetID.clear();
}

DESCRIBE(PetsMagicalStateSaveData::Data) {
    using Data = PetsMagicalStateSaveData::Data;
    type.Field("TimerSave", &Data::TimerSave)
        .Field("MagicalStateActive", &Data::MagicalStateActive)
        .Field("TimerIndex", &Data::TimerIndex);
}

DESCRIBE(PetsMagicalStateSaveData, "Fernhollow.Core.Pets.PetsMagicalStateSaveData") {
    type.Field("DataByPetID", &PetsMagicalStateSaveData::DataByPetID);
}

DESCRIBE(PetsMagicalStateManager) {}

}  // namespace Fernhollow
