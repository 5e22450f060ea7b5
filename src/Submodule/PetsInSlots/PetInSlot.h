#pragma once

#include "Core/Pets/Model/Pet.h"
#include "Core/Slots/Slot.h"

namespace Fernhollow {

/// A pet as the content of a room. It changes whenever the pet does.
class PetInSlot final : public ISlotContent {
public:
    PetInSlot(Fernhollow::Pet& pet, std::string slotID);

    Ref<Fernhollow::Pet> Pet;

    /// Empty without a pet.
    std::string PetID() const { return Pet ? Pet->ID() : ""; }

    /// Stops following the pet.
    void Dispose() override;
};

}  // namespace Fernhollow
