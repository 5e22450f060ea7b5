/*
 * Looks a pet up among those living in rooms and has the mediator evolve it.
 */
#include "Game/Pets/Screen/EvolvePetCommand.h"

#include "Engine/Reflection/Describe.h"
#include "Game/Pets/Screen/PetsViewMediator.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"

namespace Fernhollow {

const Type& EvolvePetCommandHandler::CommandType() const {
    return TypeOf<EvolvePetCommand>();
}

void EvolvePetCommandHandler::Execute(ICommand<>& command) {
    const PetInSlot* resident =
        _petsInSlotsManager.PetsInSlots().ValueOr(dynamic_cast<EvolvePetCommand&>(command).PetID);
    // Does nothing, and reports nothing, when the pet lives in no room or the mediator says that
    // it cannot evolve.
    if (resident && _mediator.CanEvolve(*resident->Pet)) _mediator.PetEvolve(*resident->Pet, 0);
}

DESCRIBE(EvolvePetCommandHandler) {}

}  // namespace Fernhollow
