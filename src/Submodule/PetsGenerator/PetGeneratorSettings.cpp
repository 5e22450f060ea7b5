/*
 * Describes the generator's settings to the reflection system, pairing each field name with its
 * member. The types nest: the generator settings refer to three groups, a group has a price and
 * packs, and a pack has a required level and weighted pets.
 */
#include "Submodule/PetsGenerator/PetGeneratorSettings.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(PetIDWeighted) {
    type.Field("PetID", &PetIDWeighted::PetID).Field("PetWeight", &PetIDWeighted::PetWeight);
}

DESCRIBE(PackSettings) {
    type.Field("PackID", &PackSettings::PackID)
        .Field("RequiredLevel", &PackSettings::RequiredLevel)
        .Field("Pets", &PackSettings::Pets);
}

DESCRIBE(PetGeneratorGroupSettings) {
    type.Field("Price", &PetGeneratorGroupSettings::Price).Field("Packs", &PetGeneratorGroupSettings::Packs);
}

// Unlike the descriptions above, this one also passes a full type name.
DESCRIBE(PetGeneratorSettings, "Fernhollow.Submodule.PetsGenerator.PetGeneratorSettings") {
    using S = PetGeneratorSettings;
    type.Field("ReRollPrice", &S::ReRollPrice)
        .Field("MaxReRollCount", &S::MaxReRollCount)
        .Field("PaidToFreeChance", &S::PaidToFreeChance)
        .Field("PremiumDiscountCoeff", &S::PremiumDiscountCoeff)
        .Field("FreeGroup", &S::FreeGroup)
        .Field("PaidGroup", &S::PaidGroup)
        .Field("PremiumGroup", &S::PremiumGroup);
}

}  // namespace Fernhollow
