/*
 * Holds when any available item is both claimable and collectable, whatever resource it gives,
 * since no test is passed to narrow the search to energy.
 */
#include "Submodule/MergeTutorial/Conditions/HasCollectablesOnBoardCondition.h"

#include "Core/Merge/Items/MergeItemCollectableBehaviour.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/MergeTutorial/ClaimableItems.h"

namespace Fernhollow {

bool HasCollectablesOnBoardCondition::Check() const {
    return FindClaimableWith<MergeItemCollectableBehaviour>(_mergeCore);
}

DESCRIBE(HasCollectablesOnBoardCondition) {}
DESCRIBE(HasCollectablesOnBoardConditionSettings) {}

}  // namespace Fernhollow
