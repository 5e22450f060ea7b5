/*
 * Tests how far one pet has grown. Each condition looks the pet up by ID at every check and is
 * false when it is not found, so a tutorial may ask about a pet that the player does not have yet.
 */
#include "Game/PetTutorials/Conditions/PetGrowthConditions.h"

#include "Core/Pets/PetsManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

bool PetLevelCondition::Check() const {
    const auto settings = GetSettings<PetLevelConditionSettings>();
    const Pet* pet = _pets.GetPetByID(settings->PetID);
    // The level must be equal, not merely reached: with Level 2 a pet at level 3 no longer passes.
    return pet && pet->Evolution().Level() == settings->Level;
}

bool PetGiftIndexCondition::Check() const {
    const auto settings = GetSettings<PetGiftIndexConditionSettings>();
    const Pet* pet = _pets.GetPetByID(settings->PetID);
    // The gift index is compared together with the level. For EvolutionLevel 2 and GiftIndex 1, a
    // pet at level 3 with index 1 does not match.
    return pet && pet->Evolution().Level() == settings->EvolutionLevel &&
           pet->Evolution().CurrentRewardIdx() == settings->GiftIndex;
}

bool PetGiftReadyCondition::Check() const {
    const Pet* pet = _pets.GetPetByID(GetSettings<PetGiftReadyConditionSettings>()->PetID);
    return pet && pet->IsReadyToGetReward();
}

bool PetReadyToEvoluteCondition::Check() const {
    const Pet* pet = _pets.GetPetByID(GetSettings<PetReadyToEvoluteConditionSettings>()->PetID);
    return pet && pet->IsReadyToEvolute();
}

DESCRIBE(PetLevelCondition) {}
DESCRIBE(PetLevelConditionSettings) {
    // The quoted names are separate from the members, so renaming a member leaves its described
    // name as it was.
    type.Field("PetID", &PetLevelConditionSettings::PetID).Field("Level", &PetLevelConditionSettings::Level);
}

DESCRIBE(PetGiftIndexCondition) {}
DESCRIBE(PetGiftIndexConditionSettings) {
    type.Field("PetID", &PetGiftIndexConditionSettings::PetID)
        .Field("EvolutionLevel", &PetGiftIndexConditionSettings::EvolutionLevel)
        .Field("GiftIndex", &PetGiftIndexConditionSettings::GiftIndex);
}

DESCRIBE(PetGiftReadyCondition) {}
DESCRIBE(PetGiftReadyConditionSettings) {
    type.Field("PetID", &PetGiftReadyConditionSettings::PetID);
}

DESCRIBE(PetReadyToEvoluteCondition) {}
DESCRIBE(PetReadyToEvoluteConditionSettings) {
    type.Field("PetID", &PetReadyToEvoluteConditionSettings::PetID);
}

}  // namespace Fernhollow
