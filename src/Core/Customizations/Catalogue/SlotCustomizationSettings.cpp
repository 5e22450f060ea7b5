/*
 * Registers the slot types for reflection. SlotType is described on the base, and the pet and room
 * slots add their own fields, with the item list under the name _items in both.
 */
#include "Core/Customizations/Catalogue/SlotCustomizationSettings.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(SlotCustomizationSettings) {
    type.Field("SlotType", &SlotCustomizationSettings::SlotType);
}

DESCRIBE(PetSlotCustomizationSettings) {
    using S = PetSlotCustomizationSettings;
    type.Field("_emptySlotSkins", &S::_emptySlotSkins).Field("_items", &S::Items);
}

DESCRIBE(RoomSlotCustomizationSettings) {
    using S = RoomSlotCustomizationSettings;
    type.Field("UnlockLevel", &S::UnlockLevel)
        .Field("_emptySlotTemplateRef", &S::EmptySlotTemplateRef)
        .Field("_lockedSlotTemplateRef", &S::LockedSlotTemplateRef)
        .Field("_items", &S::Items);
}

}  // namespace Fernhollow
