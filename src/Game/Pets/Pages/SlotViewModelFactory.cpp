/*
 * Makes the page of a room in two steps: a new pet model is given the room's resident, then the
 * page is built around the room where that pet belongs. HomeOf finds that room through the pet's
 * customization settings.
 */
#include "Game/Pets/Pages/SlotViewModelFactory.h"

#include "Core/Customizations/Catalogue/CustomizationsSettings.h"
#include "Core/Customizations/Models/RoomCustomizationModelFactory.h"
#include "Core/Customizations/RoomsCustomizationsManager.h"
#include "Core/Slots/SlotsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/PetsInSlots/PetInSlot.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

SlotViewModelFactory::SlotViewModelFactory(Factory<PetViewModel>& petFactory, SlotViewModel::Factory& pageFactory,
                                           AssetsManager& assetsManager, SlotsManager& slotsManager)
    : _petFactory(petFactory),
      _pageFactory(pageFactory),
      _settings(assetsManager.RequireModuleSettings<CustomizationsSettings>()),
      _slotsManager(slotsManager) {}

Ref<SlotViewModel> SlotViewModelFactory::Create(Slot& room) {
    // Null when the room is empty or holds something other than a pet; the page then has a model
    // without a pet.
    auto* resident = Cast<PetInSlot>(room.Content());
    const Ref<PetViewModel> pet = _petFactory.Create();
    pet->SetPet(resident);
    Slot* home = resident ? HomeOf(resident->PetID()) : nullptr;
    // If a pet sits in room A and its settings name room B, the page shows B with the pet in it.
    // Room A itself is used when the pet has no settings or B is not found.
    return _pageFactory.Create(home ? *home : room, *pet);
}

Slot* SlotViewModelFactory::HomeOf(const std::string& petID) const {
    const PetCustomizationSettings* pet = _settings.FindPet(petID);
    return pet ? _slotsManager.FindSlot(pet->RoomID.ID) : nullptr;
}

DESCRIBE(SlotViewModelFactory) {}

}  // namespace Fernhollow
