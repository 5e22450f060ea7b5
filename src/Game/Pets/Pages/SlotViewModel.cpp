/*
 * Keeps the look of one room in step with its customizations and its pet. Single items that are
 * put on or taken off go into the existing look through Furnish, while a level-up has BuildLook
 * make a new one. Changes of the look and of the pet both leave as the same OnChanged, so a view
 * has one event to follow.
 */
#include "Game/Pets/Pages/SlotViewModel.h"

#include "Core/Customizations/Models/RoomCustomizationModel.h"
#include "Core/Customizations/Models/RoomCustomizationModelFactory.h"
#include "Core/Customizations/RoomsCustomizationsManager.h"
#include "Core/Slots/Slot.h"
#include "Game/Pets/Pages/PetViewModel.h"

namespace Fernhollow {

SlotViewModel::SlotViewModel(Fernhollow::Slot& slot, Fernhollow::PetViewModel& petViewModel,
                             RoomsCustomizationsManager& customizations, RoomCustomizationModelFactory& roomFactory)
    : _slot(slot), _petViewModel(petViewModel), _customizations(customizations), _roomFactory(roomFactory) {
    BuildLook();
    petViewModel.OnChanged.Add(this, &SlotViewModel::InvokeChanged);
    customizations.ItemEquipped.Add(
        this, [this](const std::string& roomID, const MultiEnum& slotType, CustomizationItem& item, auto&&...) {
            Furnish(roomID, slotType, &item);
        });
    // Furnish takes a null item to mean that this type of slot is now bare.
    customizations.ItemUnequipped.Add(
        this, [this](const std::string& roomID, const MultiEnum& slotType) { Furnish(roomID, slotType, nullptr); });
    customizations.RoomAutoEquipped.Add(this, &SlotViewModel::HandleAutoEquipped);
    customizations.RoomLevelUped.Add(this, &SlotViewModel::HandleLevelUped);
}

void SlotViewModel::BuildLook() {
    // The old look is detached before it is replaced, or its later changes would still be passed
    // on as this page's.
    if (_look) _look->OnChanged.RemoveAll(this);
    _look = _roomFactory.Create(_slot);
    if (_look) _look->OnChanged.Add(this, &SlotViewModel::InvokeChanged);
}

void SlotViewModel::Furnish(const std::string& roomID, const MultiEnum& slotType, CustomizationItem* item) {
    // The manager reports on all rooms, so those with another ID are dropped here, as is
    // everything while the room has no look.
    if (_look && roomID == _slot->ID()) _look->SetSlotItem(slotType, item, false);
}

void SlotViewModel::HandleAutoEquipped(const std::string& roomID) {
    for (const auto& [slotType, item] : _customizations.GetEquippedItems(roomID)) Furnish(roomID, slotType, item);
}

void SlotViewModel::HandleLevelUped(Fernhollow::Slot& slot) {
    if (slot.ID() != _slot->ID()) return;
    BuildLook();
    // BuildLook swaps the look silently, so the views have to be told here to fetch the new one.
    OnChanged();
}

void SlotViewModel::Dispose() {
    OnChanged.Clear();
    if (_look) _look->OnChanged.RemoveAll(this);
    // The page ends the pet's model along with itself, so that model must not be shared between
    // pages.
    _petViewModel->Dispose();
    _customizations.ItemEquipped.RemoveAll(this);
    _customizations.ItemUnequipped.RemoveAll(this);
    _customizations.RoomAutoEquipped.RemoveAll(this);
    _customizations.RoomLevelUped.RemoveAll(this);
}

}  // namespace Fernhollow
