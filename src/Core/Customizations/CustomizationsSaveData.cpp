/*
 * Registers both save records by name and lists their fields for reflection; only the pets' record
 * also has the list of pets.
 */
#include "Core/Customizations/CustomizationsSaveData.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(PetsCustomizationsSaveData, "Fernhollow.Core.Customizations.PetsCustomizationsSaveData") {
    using S = PetsCustomizationsSaveData;
    type.Field("Pets", &S::Pets).Field("Items", &S::Items).Field("EquippedItems", &S::EquippedItems);
}

DESCRIBE(RoomsCustomizationsSaveData, "Fernhollow.Core.Customizations.RoomsCustomizationsSaveData") {
    using S = RoomsCustomizationsSaveData;
    // Both fields are inherited from the shared base record.
    type.Field("Items", &S::Items).Field("EquippedItems", &S::EquippedItems);
}

}  // namespace Fernhollow
