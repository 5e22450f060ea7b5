/*
 * Lets the wrapped factory build the page, then gives the page's interaction model its pet before
 * the caller receives the page.
 */
#include "sandbox/Pets/TouchablePageFactory.h"

#include "Core/Pets/Interaction/PetInteractionModel.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Pets/Pages/SlotViewModelFactory.h"

namespace Fernhollow {

Ref<SlotViewModel> TouchablePageFactory::Create(Slot& room) {
    Ref<SlotViewModel> page = _pages.Create(room);
    const PetViewModel& resident = page->PetViewModel();
    // For an empty room the pet is null.
    Cast<PetInteractionModel>(resident.PetInteractionModel())->SetPet(resident.Pet());
    return page;
}

DESCRIBE(TouchablePageFactory) {}

}  // namespace Fernhollow
