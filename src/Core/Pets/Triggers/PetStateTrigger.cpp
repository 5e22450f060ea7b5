/*
 * Moves a trigger from pet to pet and works out when a closing animation is due.
 */
#include "Core/Pets/Triggers/PetStateTrigger.h"

#include "Core/AnimationStateMachine/IStateMachine.h"
#include "Core/Pets/Model/Pet.h"

namespace Fernhollow {

void PetStateTrigger::Init(Pet* pet, IStateMachine* stateMachine) {
    if (pet == _pet && stateMachine == _stateMachine) return;
    // The first call comes here too, with nothing subscribed yet, so `Unsubscribe` must put up
    // with that.
    Unsubscribe();
    _pet = pet;
    _stateMachine = stateMachine;
    Subscribe();
}

void PetStateTrigger::HandlePetStateChanged(const std::string& petID, bool) {
    if (_pet && _pet->ID() == petID) InvokeChange();
}

std::optional<PetStates> PetStateTrigger::StateOrItsEnding(bool isActive, PetStates state, PetStates ending) const {
    if (isActive) return state;
    const StateId shown = _stateMachine->State();
    // Without the test for `ending`, the closing animation would lose its claim as soon as it was
    // shown.
    return shown == state || shown == ending ? std::optional(ending) : std::nullopt;
}

}  // namespace Fernhollow
