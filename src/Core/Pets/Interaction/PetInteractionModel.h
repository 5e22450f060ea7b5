#pragma once

#include <optional>

#include "Core/Pets/Interaction/IPetInteractionModel.h"
#include "Core/Pets/Settings/PetInteractionsSettings.h"

namespace Fernhollow {

class AssetsManager;
class IStateMachine;
class Pet;
class PetsExcitedStateManager;
class PetsInteractionManager;
class PetsMagicalStateManager;
class PetsSettings;
class PetsSleepStateManager;

/// A touch on one of the player's pets. It pays while the pet is seen asleep, magical or excited; an idle pet only
/// looks up. Taps, holds and drags all do the same.
class PetInteractionModel final : public IPetInteractionModel, public virtual IDisposable {
public:
    PetInteractionModel(IStateMachine& stateMachine, PetsInteractionManager& interactionManager,
                        AssetsManager& assetsManager, PetsExcitedStateManager& excitedStateManager,
                        PetsMagicalStateManager& magicalStateManager, PetsSleepStateManager& sleepStateManager);

    /// The gestures are measured as the pet's level has it now; an evolution does not change them.
    void SetPet(Pet* pet);

    float HoldTime() const override { return _holdTime; }
    float DragDistance() const override { return _dragDistance; }
    bool IsAvailable() const override;
    PetInteractionState GetState() const override;
    void RunInteraction(const MultiEnum& interactionType) override;

    void Dispose() override;

private:
    void StateChanged() { OnChange(); }
    void LeavePet();
    void SetSettings();
    /// Which of these the machine is in, if any.
    std::optional<PetStates> ShownAmong(std::initializer_list<PetStates> states) const;
    std::optional<PetStates> PayingState() const;

    Ref<IStateMachine> _stateMachine;
    PetsInteractionManager& _petsInteractionManager;
    PetsSettings& _petsSettings;
    PetsExcitedStateManager& _petsExcitedStateManager;
    PetsMagicalStateManager& _petsMagicalStateManager;
    PetsSleepStateManager& _petsSleepStateManager;
    Ref<Pet> _pet;
    float _holdTime = PetInteractionsSettings::DefaultHoldTime;
    float _dragDistance = PetInteractionsSettings::DefaultDragDistance;
};

}  // namespace Fernhollow
