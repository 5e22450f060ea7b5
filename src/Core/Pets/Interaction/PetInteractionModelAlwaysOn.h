#pragma once

#include "Core/Pets/Interaction/IPetInteractionModel.h"
#include "Core/Pets/Settings/PetInteractionsSettings.h"

namespace Fernhollow {

class AssetsManager;
class IStateMachine;

/// A touch on a preview: the pet always reacts, and never pays.
class PetInteractionModelAlwaysOn final : public IPetInteractionModel {
public:
    PetInteractionModelAlwaysOn(IStateMachine& stateMachine, AssetsManager& assetsManager);

    float HoldTime() const override { return _settings.HoldTime; }
    float DragDistance() const override { return _settings.DragDistance; }
    bool IsAvailable() const override { return true; }
    PetInteractionState GetState() const override { return PetInteractionState::Excited; }
    /// A reaction that is playing is not interrupted.
    void RunInteraction(const MultiEnum& interactionType) override;

private:
    Ref<IStateMachine> _stateMachine;
    PetInteractionsSettings& _settings;
};

}  // namespace Fernhollow
