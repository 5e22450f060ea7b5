/*
 * Offers Excited while the manager has the pet marked, and a random interaction once the mark is
 * removed. Changes arrive through an event of the manager, not of the pet, so subscribing needs no
 * pet.
 */
#include "Core/Pets/Triggers/PetExcitedStateTrigger.h"

#include "Architecture/RandomUtilities/RandomUtils.h"
#include "Core/AnimationStateMachine/IStateMachine.h"
#include "Core/Pets/Interaction/GetPetInteractionsSettingsCommand.h"
#include "Core/Pets/Model/Pet.h"
#include "Core/Pets/States/PetsExcitedStateManager.h"
#include "Engine/Reflection/Describe.h"
#include "Modules/Tools/Commands/ICommandLocator.h"

namespace Fernhollow {

std::optional<PetStates> PetExcitedStateTrigger::GetState() {
    if (!_pet || !_stateMachine) return std::nullopt;
    if (_petsExcitedStateManager.IsStateActive(_pet->ID())) return PetStates::Excited;
    // The mark is gone but the state machine is still in Excited, so an interaction follows. Once
    // the machine has moved on, there is nothing to offer, which keeps a pet that was not excited
    // from starting one.
    return _stateMachine->State() == PetStates::Excited ? RandomInteraction() : std::nullopt;
}

std::optional<PetStates> PetExcitedStateTrigger::RandomInteraction() const {
    const PetInteractionsSettings* settings =
        _commandLocator.Execute(*New<GetPetInteractionsSettingsCommand>(_pet->ID()));
    // Missing settings and an empty list both mean no state, so the random choice gets at least
    // one entry.
    if (!settings || settings->States.empty()) return std::nullopt;
    return RandomUtils::ChoiceRandom(settings->States);
}

void PetExcitedStateTrigger::Subscribe() {
    _petsExcitedStateManager.OnPetExcitedStateChanged.Add(this, &PetExcitedStateTrigger::HandlePetStateChanged);
}

void PetExcitedStateTrigger::Unsubscribe() {
    _petsExcitedStateManager.OnPetExcitedStateChanged.RemoveAll(this);
}

DESCRIBE(PetExcitedStateTrigger) {}

}  // namespace Fernhollow
