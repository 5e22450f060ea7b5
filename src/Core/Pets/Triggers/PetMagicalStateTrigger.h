/*
 * Ties a `PetStateTrigger` to the magical state manager, which it holds by reference and does not
 * own; its priority of 2 yields to the sleep trigger's 3 and beats the base class's 0.
 */
#pragma once

#include "Core/Pets/Triggers/PetStateTrigger.h"

namespace Fernhollow {

class PetsMagicalStateManager;

/// Shows the pet gathering magic, and then casting it.
class PetMagicalStateTrigger final : public PetStateTrigger {
public:
    explicit PetMagicalStateTrigger(PetsMagicalStateManager& magicalManager)
        : _petsMagicalStateManager(magicalManager) {}

    int Priority() const override { return 2; }
    std::optional<PetStates> GetState() override;

private:
    void Subscribe() override;
    void Unsubscribe() override;

    PetsMagicalStateManager& _petsMagicalStateManager;
};

}  // namespace Fernhollow
