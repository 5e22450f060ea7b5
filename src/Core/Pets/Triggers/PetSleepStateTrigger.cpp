/*
 * Answers `Sleep` while the manager counts the pet as asleep and then `Wakeup`, and passes the
 * manager's reports to the base class, which drops those about other pets.
 */
#include "Core/Pets/Triggers/PetSleepStateTrigger.h"

#include "Core/Pets/Model/Pet.h"
#include "Core/Pets/States/PetsSleepStateManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

std::optional<PetStates> PetSleepStateTrigger::GetState() {
    // `StateOrItsEnding` reads the state machine without a check of its own.
    if (!_pet || !_stateMachine) return std::nullopt;
    return StateOrItsEnding(_petsSleepManager.IsStateActive(_pet->ID()), PetStates::Sleep, PetStates::Wakeup);
}

void PetSleepStateTrigger::Subscribe() {
    _petsSleepManager.OnPetSleepStateChanged.Add(this, &PetSleepStateTrigger::HandlePetStateChanged);
}

void PetSleepStateTrigger::Unsubscribe() {
    _petsSleepManager.OnPetSleepStateChanged.RemoveAll(this);
}

DESCRIBE(PetSleepStateTrigger) {}

}  // namespace Fernhollow
