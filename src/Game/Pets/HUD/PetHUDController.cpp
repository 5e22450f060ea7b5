/*
 * Feeds the bottom panel from the scroller's current page. Scrolling, an evolution of the shown
 * pet, and a pet added to or removed from a slot all lead to UpdateData, which reads the page
 * afresh, remembers its pet, fills the panel, raises OnPageShown and tells the mediator the
 * current slot. The subscriptions last from WhenEnabled to WhenDisabled.
 */
#include "Game/Pets/HUD/PetHUDController.h"

#include "Core/Pets/PetsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Pets/HUD/BottomPanelController.h"
#include "Game/Pets/Pages/PetViewModel.h"
#include "Game/Pets/Pages/SlotsViewModel.h"
#include "Game/Pets/Screen/PetsViewMediator.h"
#include "RecycleScrollerUI/Snap/RecycleScrollerSnap.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"

namespace Fernhollow {

void PetHUDController::Construct(PetsManager& petsManager, PetsInSlotsManager& petsInSlotsManager,
                                 PetsViewMediator& mediator) {
    _petsManager = petsManager;
    _petsInSlotsManager = petsInSlotsManager;
    _mediator = mediator;
}

void PetHUDController::WhenEnabled() {
    _scroller->Scrolled.Add(this, &PetHUDController::UpdateData);
    _petsManager->OnPetEvolved.Add(this, &PetHUDController::HandlePetEvolved);
    _petsInSlotsManager->OnPetRemoved.Add(this, &PetHUDController::UpdateData);
    _petsInSlotsManager->OnPetAdded.Add(this, &PetHUDController::UpdateData);
    // Events raised while this was disabled did not reach it, so the panel is filled once without
    // waiting for the next one.
    UpdateData();
}

void PetHUDController::WhenDisabled() {
    _scroller->Scrolled.RemoveAll(this);
    _petsManager->OnPetEvolved.RemoveAll(this);
    _petsInSlotsManager->OnPetRemoved.RemoveAll(this);
    _petsInSlotsManager->OnPetAdded.RemoveAll(this);
    _mediator->SetCurrentSlot(nullptr);
}

void PetHUDController::SetSlotsViewModel(SlotsViewModel* slotsViewModel) {
    _slotsViewModel = slotsViewModel;
    UpdateData();
}

void PetHUDController::UpdateData() {
    // Also while the HUD is hidden, as behind the wardrobe, so that an evolution asked for meanwhile finds its pet.
    auto* page = Cast<SlotViewModel>(_scroller->GetModel(_scroller->CurrentIndex()));
    // With no slot page at the current index, the panel, the remembered pet and the mediator keep
    // what they had.
    if (!page) return;

    _bottomPanel->GetObject().SetActive(true);
    _currentPet = page->PetViewModel().Pet();
    _bottomPanel->SetData(page->Slot(), _currentPet, page->PetViewModel().PetInteractionModel());
    OnPageShown(*page);
    _mediator->SetCurrentSlot(&page->Slot());
}

void PetHUDController::HandlePetEvolved(Pet& pet) {
    // Pets are compared by ID, so an evolution on another page causes no refresh, nor does one
    // while the current room is empty.
    if (_currentPet && _currentPet->ID() == pet.ID()) UpdateData();
}

void PetHUDController::TryEvolve() {
    _bottomPanel->TryEvolve(false);
}

DESCRIBE(PetHUDController) {
    type.Field("_scroller", &PetHUDController::_scroller).Field("_bottomPanel", &PetHUDController::_bottomPanel);
}

}  // namespace Fernhollow
