/*
 * Decides whether an item gets the quest mark: a quest must require its model's ID, and its base
 * behaviour must allow the claim.
 */
#include "Submodule/MergeView/Items/IMergeItemView.h"

#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "General/Entities/EntityModel.h"
#include "General/Quests/Requirements/IQuestRequirementsHolder.h"

namespace Fernhollow {

bool IsWantedByQuest(const EntityInstance* item, const IQuestRequirementsHolder& requirements) {
    return item && requirements.IsRequiredByQuest(item->model->ID) && MergeItemBaseBehaviour::Of(*item).AllowClaim;
}

}  // namespace Fernhollow
