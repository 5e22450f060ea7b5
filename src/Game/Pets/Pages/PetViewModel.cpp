/*
 * Gives the views what they need to draw a room's pet: a state machine, a skin model and the view
 * template of its evolution level. SetPet lets go of the old pet, takes on the new one and raises
 * OnChanged; a later evolution comes in through HandleEvolutionChanged and replaces the look
 * alone. The state machine is made once and kept, and only its set of states changes with the pet.
 */
#include "Game/Pets/Pages/PetViewModel.h"

#include "Core/AnimationStateMachine/StateMachine.h"
#include "Core/Customizations/Catalogue/PetCustomizationData.h"
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/Skins/SkeletonSkinModel.h"
#include "Core/Pets/Interaction/PetInteractionModel.h"
#include "Core/Pets/Interaction/PetsInteractionManager.h"
#include "Core/Pets/States/PetsExcitedStateManager.h"
#include "Core/Pets/States/PetsMagicalStateManager.h"
#include "Core/Pets/States/PetsSleepStateManager.h"
#include "Submodule/PetsInSlots/PetInSlot.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

PetViewModel::PetViewModel(InteractionFactory& interactionFactory, SkinFactory& skinFactory)
    : _stateMachine(New<Fernhollow::StateMachine>(PetStates::HappyIdle)),
      _interactionModel(interactionFactory.Create(*_stateMachine)),
      _skinFactory(skinFactory) {
    _stateMachine->OnStateChanged.Add(this, &PetViewModel::HandleStateChanged);
}

Pet* PetViewModel::Pet() const {
    return _petInSlot ? _petInSlot->Pet.Get() : nullptr;
}

ISkeletonSkinModel* PetViewModel::SkeletonSkinModel() {
    return _skinModel;
}

std::string PetViewModel::ID() const {
    return _petInSlot ? _petInSlot->PetID() : "";
}

void PetViewModel::SetPet(PetInSlot* petInSlot) {
    if (petInSlot == _petInSlot) return;

    // LeavePet finds the old pet through _petInSlot, so it has to run before that field is
    // overwritten; otherwise the old pet would go on calling this model.
    LeavePet();
    _petInSlot = petInSlot;
    if (Pet()) {
        _skinModel = _skinFactory.Create(ID());
        Pet()->Evolution().OnChanged.Add(this, &PetViewModel::HandleEvolutionChanged);
        TakeLevelLook();
    } else {
        _viewTemplateRef = {};
        _stateMachine->Clear();
    }
    OnChanged();
}

void PetViewModel::LeavePet() {
    if (Pet()) Pet()->Evolution().OnChanged.RemoveAll(this);
    if (_skinModel) _skinModel->Dispose();
    _skinModel = nullptr;
}

void PetViewModel::TakeLevelLook() {
    const PetEvolutionLevel& level = Pet()->Evolution();
    _viewTemplateRef = level.ViewTemplateRef();
    _stateMachine->SetStates(StatesOf(level.AnimationSettings()));
}

void PetViewModel::HandleEvolutionChanged() {
    // The template stands for the whole look: while it stays the same, neither the states are set
    // again nor the views told.
    if (Pet()->Evolution().ViewTemplateRef() == _viewTemplateRef) return;
    TakeLevelLook();
    OnChanged();
}

void PetViewModel::HandleStateChanged() {
    // Begin is only passed through here: a machine that reaches it is sent on to HappyIdle.
    if (_stateMachine->State() == PetStates::Begin) _stateMachine->SetState(PetStates::HappyIdle);
}

void PetViewModel::Dispose() {
    OnChanged.Clear();
    _stateMachine->OnStateChanged.RemoveAll(this);
    // _petInSlot is left set, so Pet() and ID() still answer after this.
    LeavePet();
}

}  // namespace Fernhollow
