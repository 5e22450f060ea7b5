#pragma once

#include "Core/Pets/Triggers/PetStateTrigger.h"

namespace Fernhollow {

class ICommandLocator;
class PetsExcitedStateManager;

/// Shows the pet excited, and then enjoying being petted in one of its ways.
class PetExcitedStateTrigger final : public PetStateTrigger {
public:
    PetExcitedStateTrigger(PetsExcitedStateManager& excitedManager, ICommandLocator& commandLocator)
        : _petsExcitedStateManager(excitedManager), _commandLocator(commandLocator) {}

    int Priority() const override { return 1; }
    std::optional<PetStates> GetState() override;

private:
    void Subscribe() override;
    void Unsubscribe() override;
    std::optional<PetStates> RandomInteraction() const;

    PetsExcitedStateManager& _petsExcitedStateManager;
    ICommandLocator& _commandLocator;
};

}  // namespace Fernhollow
