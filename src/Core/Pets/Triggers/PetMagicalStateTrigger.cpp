/*
 * Offers the pet's magical state or its ending, from a flag that GetState reads from the manager
 * on each call, and listens to the manager's event for changes.
 */
#include "Core/Pets/Triggers/PetMagicalStateTrigger.h"

#include "Core/Pets/Model/Pet.h"
#include "Core/Pets/States/PetsMagicalStateManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

std::optional<PetStates> PetMagicalStateTrigger::GetState() {
    // Without a pet there is no ID to look up, and without a state machine no state is offered
    // either.
    if (!_pet || !_stateMachine) return std::nullopt;
    return StateOrItsEnding(_petsMagicalStateManager.IsStateActive(_pet->ID()), PetStates::Magical,
                            PetStates::MagicalCast);
}

void PetMagicalStateTrigger::Subscribe() {
    _petsMagicalStateManager.OnPetMagicalStateChanged.Add(this, &PetMagicalStateTrigger::HandlePetStateChanged);
}

void PetMagicalStateTrigger::Unsubscribe() {
    _petsMagicalStateManager.OnPetMagicalStateChanged.RemoveAll(this);
}

DESCRIBE(PetMagicalStateTrigger) {}

}  // namespace Fernhollow
