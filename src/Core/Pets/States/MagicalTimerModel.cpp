/*
 * Works out which state one pet's magical timer is in and whether its countdown is shown. SetPet
 * and the events of the two state managers lead to UpdateState, which reads the managers afresh,
 * starts or stops the inner timer model and then raises OnChange. Dispose undoes the constructor's
 * subscriptions.
 */
#include "Core/Pets/States/MagicalTimerModel.h"

#include "Core/Pets/Model/Pet.h"
#include "Core/Pets/States/PetsMagicalStateManager.h"
#include "Core/Pets/States/PetsSleepStateManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

MagicalTimerModel::MagicalTimerModel(PetsMagicalStateManager& magicalStateManager,
                                     PetsSleepStateManager& sleepStateManager)
    : _magicalStateManager(magicalStateManager), _sleepStateManager(sleepStateManager) {
    magicalStateManager.OnPetMagicalStateChanged.Add(this, &MagicalTimerModel::HandleStateChanged);
    sleepStateManager.OnPetSleepStateChanged.Add(this, &MagicalTimerModel::HandleStateChanged);
}

void MagicalTimerModel::SetPet(Pet* pet) {
    _pet = pet;
    UpdateState();
}

void MagicalTimerModel::Dispose() {
    _magicalStateManager.OnPetMagicalStateChanged.RemoveAll(this);
    _sleepStateManager.OnPetSleepStateChanged.RemoveAll(this);
    _timerModel->Dispose();
}

// The flag is ignored because neither manager decides alone: a pet that turns magical while asleep
// stays Idle_sleep.
void MagicalTimerModel::HandleStateChanged(const std::string& petID, bool) {
    if (_pet && _pet->ID() == petID) UpdateState();
}

MagicalTimerState MagicalTimerModel::FindState() const {
    if (!_pet) return MagicalTimerState::Idle;
    if (_sleepStateManager.IsStateActive(_pet->ID())) return MagicalTimerState::Idle_sleep;
    return _magicalStateManager.IsStateActive(_pet->ID()) ? MagicalTimerState::Active : MagicalTimerState::Idle;
}

void MagicalTimerModel::UpdateState() {
    _state = FindState();
    // FindState also gives Idle when there is no pet, so the pet is tested again; this guards the
    // ID() call below as well.
    _showTimer = _pet && _state == MagicalTimerState::Idle;
    if (const auto timer = _showTimer ? _magicalStateManager.GetTimerSave(_pet->ID()) : std::nullopt) {
        _timerModel->StartTimer(*timer);
    } else {
        _timerModel->StopTimer();
    }
    // Raised last, so that listeners read the new state and timer.
    OnChange();
}

DESCRIBE(MagicalTimerState) {
    using enum MagicalTimerState;
    type.Value("Active", Active).Value("Idle", Idle).Value("Idle_sleep", Idle_sleep);
}

DESCRIBE(MagicalTimerModel) {}

}  // namespace Fernhollow
