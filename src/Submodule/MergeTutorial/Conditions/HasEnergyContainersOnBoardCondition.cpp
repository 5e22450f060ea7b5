/*
 * Uses the same search as ClickOnEnergyContainerActivity, so while this holds, that activity has
 * an item to ask a tap on; a null result gives false.
 */
#include "Submodule/MergeTutorial/Conditions/HasEnergyContainersOnBoardCondition.h"

#include "Core/Merge/Items/EnergyContainerBehaviour.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/MergeTutorial/ClaimableItems.h"

namespace Fernhollow {

bool HasEnergyContainersOnBoardCondition::Check() const {
    return FindClaimableWith<EnergyContainerBehaviour>(_mergeCore);
}

DESCRIBE(HasEnergyContainersOnBoardCondition) {}
DESCRIBE(HasEnergyContainersOnBoardConditionSettings) {}

}  // namespace Fernhollow
