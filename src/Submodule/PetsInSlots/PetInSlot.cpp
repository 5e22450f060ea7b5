/*
 * Passes a pet's change events on as the content's own; the subscription is filed under this
 * object, which is how Dispose finds it.
 */
#include "Submodule/PetsInSlots/PetInSlot.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

PetInSlot::PetInSlot(Fernhollow::Pet& pet, std::string slotID) : Pet(pet) {
    SlotID = std::move(slotID);
    pet.OnChanged.Add(this, [this] { InvokeChanged(); });
}

void PetInSlot::Dispose() {
    if (Pet) Pet->OnChanged.RemoveAll(this);
}

DESCRIBE(PetInSlot) {
    type.Property("Pet", &PetInSlot::Pet).Property("PetID", &PetInSlot::PetID);
}

}  // namespace Fernhollow
