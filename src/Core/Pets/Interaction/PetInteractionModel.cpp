/*
 * Turns touches on a pet into rewards or a tap reaction. Whether a touch pays depends on the state
 * the animation machine shows, while GetState asks the state managers, so the two may differ.
 * Changes of the machine, the demand level or the evolution are all passed on as OnChange. SetPet
 * has to supply a pet before a touch can pay.
 */
#include "Core/Pets/Interaction/PetInteractionModel.h"

#include "Architecture/Logger/Log.h"
#include "Core/AnimationStateMachine/IStateMachine.h"
#include "Core/Pets/Interaction/PetsInteractionManager.h"
#include "Core/Pets/Model/Pet.h"
#include "Core/Pets/Settings/PetsSettings.h"
#include "Core/Pets/States/PetsExcitedStateManager.h"
#include "Core/Pets/States/PetsMagicalStateManager.h"
#include "Core/Pets/States/PetsSleepStateManager.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

PetInteractionModel::PetInteractionModel(IStateMachine& stateMachine, PetsInteractionManager& interactionManager,
                                         AssetsManager& assetsManager, PetsExcitedStateManager& excitedStateManager,
                                         PetsMagicalStateManager& magicalStateManager,
                                         PetsSleepStateManager& sleepStateManager)
    : _stateMachine(stateMachine),
      _petsInteractionManager(interactionManager),
      _petsSettings(assetsManager.RequireModuleSettings<PetsSettings>()),
      _petsExcitedStateManager(excitedStateManager),
      _petsMagicalStateManager(magicalStateManager),
      _petsSleepStateManager(sleepStateManager) {
    stateMachine.OnStateChanged.Add(this, &PetInteractionModel::StateChanged);
}

void PetInteractionModel::SetPet(Pet* pet) {
    // Leaving the old pet first stops its events from arriving here, and keeps a pet that is set
    // twice from being subscribed twice.
    LeavePet();
    _pet = pet;
    // Without a pet, the last hold time and drag distance stay in force.
    if (!pet) return;
    pet->OnDemandLevelChanged.Add(this, &PetInteractionModel::StateChanged);
    pet->OnEvolved.Add(this, &PetInteractionModel::StateChanged);
    SetSettings();
}

void PetInteractionModel::LeavePet() {
    if (!_pet) return;
    _pet->OnDemandLevelChanged.RemoveAll(this);
    _pet->OnEvolved.RemoveAll(this);
}

void PetInteractionModel::SetSettings() {
    const PetInteractionsSettings& settings = _petsSettings.InteractionsOf(_pet);
    _holdTime = settings.HoldTime;
    _dragDistance = settings.DragDistance;
}

bool PetInteractionModel::IsAvailable() const {
    // Asking without a pet is logged as an error, whereas GetState quietly answers None.
    if (!_pet) Log::Error("Pet is null");
    return _pet && PayingState();
}

PetInteractionState PetInteractionModel::GetState() const {
    using enum PetInteractionState;
    if (!_pet) return None;
    // The order is a priority: a pet that is both asleep and excited counts as asleep.
    if (_petsSleepStateManager.IsStateActive(_pet->ID())) return Sleep;
    if (_petsMagicalStateManager.IsStateActive(_pet->ID())) return Magical;
    return _petsExcitedStateManager.IsStateActive(_pet->ID()) ? Excited : None;
}

void PetInteractionModel::RunInteraction(const MultiEnum&) {
    using enum PetStates;
    if (!IsAvailable()) {
        // Only an idle pet is moved to Tap; any other animation plays on. This branch raises no
        // OnInteraction.
        if (ShownAmong({NeutralIdle, SadIdle, HappyIdle})) _stateMachine->SetState(Tap);
        return;
    }
    // PayingState has a value here, because IsAvailable has just found one.
    const QuestElements paid = _petsInteractionManager.GiveInteractionRewards(_pet->ID(), *PayingState());
    // A touch that earned nothing raises no reward event, but still counts as an interaction.
    if (!paid.empty()) OnRewardReceived(paid);
    OnInteraction();
}

std::optional<PetStates> PetInteractionModel::ShownAmong(std::initializer_list<PetStates> states) const {
    for (const PetStates state : states) {
        if (_stateMachine->State() == state) return state;
    }
    return std::nullopt;
}

std::optional<PetStates> PetInteractionModel::PayingState() const {
    return ShownAmong({PetStates::Sleep, PetStates::Excited, PetStates::Magical});
}

void PetInteractionModel::Dispose() {
    OnChange.Clear();
    // The machine and the pet may outlive this model, so their events must drop it.
    _stateMachine->OnStateChanged.RemoveAll(this);
    LeavePet();
}

DESCRIBE(PetInteractionModel) {}

}  // namespace Fernhollow
