/*
 * Shows the evolution banner while its pet is ready and turns a click into OnEvolveClicked with
 * that pet.
 */
#include "Game/Pets/Status/ReadyToEvolveView.h"

#include "Core/Pets/Model/Pet.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Button.h"

namespace Fernhollow {

void ReadyToEvolveView::WhenWoken() {
    EvolveBtn->OnClick.Add(this, &ReadyToEvolveView::HandleClick);
}

void ReadyToEvolveView::SetData(Pet* pet) {
    _pet = pet;
    UpdateVisibility();
}

// The view does not follow the pet itself, so its owner must call this whenever the pet's
// readiness may have changed. No pet means hidden.
void ReadyToEvolveView::UpdateVisibility() {
    SetShown(_pet && _pet->IsReadyToEvolute());
}

void ReadyToEvolveView::HandleClick() {
    if (!_pet) return;
    SetShown(false);
    OnEvolveClicked(*_pet);
}

DESCRIBE(ReadyToEvolveView) {
    type.Field("EvolveBtn", &ReadyToEvolveView::EvolveBtn);
}

}  // namespace Fernhollow
