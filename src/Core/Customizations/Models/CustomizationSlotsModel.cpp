/*
 * Reports real changes of the row's shown state and looks up live whether a slot has items.
 */
#include "Core/Customizations/Models/CustomizationSlotsModel.h"

#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/RoomsCustomizationsManager.h"

namespace Fernhollow {

void CustomizationSlotsModel::SetActive(bool active) {
    // Stores first, so listeners already read the new value; setting the same one raises nothing.
    if (std::exchange(_active, active) != active) OnActiveChanged(active);
}

bool PetCustomizationSlotsModel::IsSlotActive(const MultiEnum& slotType) const {
    return !_manager.GetItemsByType(_petID, slotType).empty();
}

bool RoomCustomizationSlotsModel::IsSlotActive(const MultiEnum& slotType) const {
    return !_manager.GetItemsByType(_roomID, slotType).empty();
}

}  // namespace Fernhollow
