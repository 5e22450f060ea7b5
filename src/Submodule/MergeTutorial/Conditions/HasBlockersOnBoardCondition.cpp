/*
 * Holds when the search through the available items stops at a claimable one with a spawner
 * blocker; the pointer becomes the result, null giving false.
 */
#include "Submodule/MergeTutorial/Conditions/HasBlockersOnBoardCondition.h"

#include "Core/Merge/Blockers/MergeItemSpawnerBlockerBehaviour.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/MergeTutorial/ClaimableItems.h"

namespace Fernhollow {

bool HasBlockersOnBoardCondition::Check() const {
    return FindClaimableWith<MergeItemSpawnerBlockerBehaviour>(_mergeCore);
}

DESCRIBE(HasBlockersOnBoardCondition) {}
DESCRIBE(HasBlockersOnBoardConditionSettings) {}

}  // namespace Fernhollow
