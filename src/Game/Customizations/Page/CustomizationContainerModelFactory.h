#pragma once

#include "Game/Customizations/Page/CustomizationContainerModel.h"

namespace Fernhollow {

class PetCustomizationData;
class PetCustomizationModelWithInteractionFactory;
class RoomCustomizationModelFactory;
class Slot;
class SlotsManager;

/// Makes the page of a collected pet or of a room.
class CustomizationContainerModelFactory final : public virtual Object {
public:
    CustomizationContainerModelFactory(SlotsManager& slotsManager, RoomCustomizationModelFactory& roomFactory,
                                       PetCustomizationModelWithInteractionFactory& petFactory,
                                       RoomsCustomizationsManager& rooms, PetsCustomizationsManager& pets)
        : _slotsManager(slotsManager), _roomFactory(roomFactory), _petFactory(petFactory), _rooms(rooms), _pets(pets) {}

    /// A pet that has moved out leaves its room alone on the page.
    Ref<CustomizationContainerModel> Create(const PetCustomizationData& data) const;
    Ref<CustomizationContainerModel> Create(Slot* room) const;

private:
    SlotsManager& _slotsManager;
    RoomCustomizationModelFactory& _roomFactory;
    PetCustomizationModelWithInteractionFactory& _petFactory;
    RoomsCustomizationsManager& _rooms;
    PetsCustomizationsManager& _pets;
};

/// The ID of the pet that lives in the room; empty for none.
std::string ResidentOf(const Slot* room);

}  // namespace Fernhollow
