#include "Game/Customizations/Page/CustomizationContainerModelFactory.h"

#include "Core/Customizations/Catalogue/PetCustomizationData.h"
#include "Core/Customizations/Models/PetCustomizationModelFactory.h"
#include "Core/Customizations/Models/RoomCustomizationModelFactory.h"
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/RoomsCustomizationsManager.h"
#include "Core/Slots/Slot.h"
#include "Core/Slots/SlotsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Customizations/Page/CustomizationContainerModel.h"
#include "Submodule/PetsInSlots/PetInSlot.h"

namespace Fernhollow {

// A collected pet can be dressed in the editor. Building its model from its collection entry, which is also where the
// editor takes the pet from, makes the page and the editor agree on what it wears.
Ref<CustomizationContainerModel> CustomizationContainerModelFactory::Create(const PetCustomizationData& data) const {
    const CustomizationContainerModel::Parts parts{_roomFactory.Create(_slotsManager.FindSlot(data.RoomID())),
                                                   _petFactory.Create(data.PetID()), data.Texts()};
    return New<CustomizationContainerModel>(parts, _rooms, _pets);
}

Ref<CustomizationContainerModel> CustomizationContainerModelFactory::Create(Slot* room) const {
    CustomizationContainerModel::Parts parts{.room = _roomFactory.Create(room)};
    if (const std::string pet = ResidentOf(room); !pet.empty()) parts.pet = _petFactory.Create(pet);
    return New<CustomizationContainerModel>(parts, _rooms, _pets);
}

std::string ResidentOf(const Slot* room) {
    const auto* resident = room ? Cast<PetInSlot>(room->Content()) : nullptr;
    return resident ? resident->PetID() : "";
}

DESCRIBE(CustomizationContainerModelFactory) {}

}  // namespace Fernhollow
