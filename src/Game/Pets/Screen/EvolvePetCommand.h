#pragma once

#include <string>

#include "Modules/Tools/Commands/ICommandHandler.h"

namespace Fernhollow {

class PetsInSlotsManager;
class PetsViewMediator;

/// Evolves a pet that lives in a room, if it is ready and the price can be paid.
class EvolvePetCommand final : public ICommand<> {
public:
    explicit EvolvePetCommand(std::string petID) : PetID(std::move(petID)) {}

    const std::string PetID;
};

class EvolvePetCommandHandler final : public ICommandHandler {
public:
    EvolvePetCommandHandler(PetsInSlotsManager& petsInSlotsManager, PetsViewMediator& mediator)
        : _petsInSlotsManager(petsInSlotsManager), _mediator(mediator) {}

    const Type& CommandType() const override;
    void Execute(ICommand<>& command) override;

private:
    PetsInSlotsManager& _petsInSlotsManager;
    PetsViewMediator& _mediator;
};

}  // namespace Fernhollow
