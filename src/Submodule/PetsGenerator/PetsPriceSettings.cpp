/*
 * Registers the pet price types with reflection under the field names given here; the settings
 * class also gets a full type name, PetPriceData none.
 */
#include "Submodule/PetsGenerator/PetsPriceSettings.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(PetPriceData) {
    type.Field("PetID", &PetPriceData::PetID)
        .Field("PetPrice", &PetPriceData::PetPrice)
        .Field("Rewards", &PetPriceData::Rewards);
}

DESCRIBE(PetsPriceSettings, "Fernhollow.Submodule.PetsGenerator.PetsPriceSettings") {
    type.Field("PetByPlayerLevel", &PetsPriceSettings::PetByPlayerLevel);
}

}  // namespace Fernhollow
