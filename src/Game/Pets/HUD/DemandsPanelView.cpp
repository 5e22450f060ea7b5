/*
 * Shows the panel only while there is a pet, and hands the pet, or null, to the evolution view.
 */
#include "Game/Pets/HUD/DemandsPanelView.h"

#include "Engine/Reflection/Describe.h"
#include "Game/Pets/Evolution/PetStateEvolutionView.h"

namespace Fernhollow {

void DemandsPanelView::SetData(Pet* pet) {
    SetShown(pet != nullptr);
    _evolutionView->SetData(pet);
}

DESCRIBE(DemandsPanelView) {
    type.Field("_evolutionView", &DemandsPanelView::_evolutionView);
}

}  // namespace Fernhollow
