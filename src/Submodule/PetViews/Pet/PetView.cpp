/*
 * Splits a pet's view model into its parts and passes each one to the child view that shows it,
 * skipping child views that were not set. The same call also points the slot badges at this pet.
 */
#include "Submodule/PetViews/Pet/PetView.h"

#include "Architecture/Logger/Log.h"
#include "Core/AnimationStateMachine/StateMachineView.h"
#include "Core/Customizations/Skins/SkeletonSkinsView.h"
#include "Core/Pets/IPetViewModel.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/PetViews/Pet/PetInteractionView.h"
#include "Submodule/PetViews/Slots/CustomizationSlotsView.h"

namespace Fernhollow {

void PetView::SetModel(IPetViewModel* model) {
    // A null model is reported and otherwise ignored, so the child views keep what they had.
    if (!model) return Log::Error("model is null");

    // A missing state machine or skin model is not passed on. The interaction and slots views
    // accept null, so they are given whatever the model returns.
    if (_stateMachineView && model->StateMachine()) _stateMachineView->SetModel(model->StateMachine());
    if (_skinsView && model->SkeletonSkinModel()) _skinsView->SetModel(model->SkeletonSkinModel());
    if (_interactionView) _interactionView->SetModel(model->PetInteractionModel());
    if (!_customizationSlotsView) return;
    _customizationSlotsView->SetModel(model->CustomizationSlotsModel());
    // The badges count per pet, so they need the ID as well as the slots model.
    _customizationSlotsView->InitBadges(model->ID());
}

DESCRIBE(PetView) {
    type.Field("_stateMachineView", &PetView::_stateMachineView)
        .Field("_skinsView", &PetView::_skinsView)
        .Field("_interactionView", &PetView::_interactionView)
        .Field("_customizationSlotsView", &PetView::_customizationSlotsView);
}

}  // namespace Fernhollow
