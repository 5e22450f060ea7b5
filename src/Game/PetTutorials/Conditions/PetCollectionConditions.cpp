/*
 * Compares the player's collection and waiting rewards with what a tutorial asks for, reading the
 * managers at each check.
 */
#include "Game/PetTutorials/Conditions/PetCollectionConditions.h"

#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Prestige/PrestigeRewardsManager.h"

namespace Fernhollow {

bool PetsInCollectionCountCondition::Check() const {
    // The size is unsigned and TargetCount is not. A plain comparison would turn -1 into a huge
    // number and fail, while this one holds for any collection. With a TargetCount of 2, two pets
    // are enough.
    return std::cmp_greater_equal(_collection.PetsIDs().size(),
                                  GetSettings<PetsInCollectionCountConditionSettings>()->TargetCount);
}

bool NotHaveCustomizationsCondition::Check() const {
    return _collection.Items().empty();
}

bool HasPrestigeRewardCondition::Check() const {
    return _rewards.HasReadyRewards();
}

DESCRIBE(PetsInCollectionCountCondition) {}
DESCRIBE(PetsInCollectionCountConditionSettings) {
    type.Field("TargetCount", &PetsInCollectionCountConditionSettings::TargetCount);
}

DESCRIBE(NotHaveCustomizationsCondition) {}
DESCRIBE(NotHaveCustomizationsConditionSettings) {}

DESCRIBE(HasPrestigeRewardCondition) {}
DESCRIBE(HasPrestigeRewardConditionSettings) {}

}  // namespace Fernhollow
