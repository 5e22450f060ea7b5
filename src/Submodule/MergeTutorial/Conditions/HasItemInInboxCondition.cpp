/*
 * Compares the ID of the queued models with the configured one and stops at the first match, so
 * duplicates make no difference and an empty inbox gives false.
 */
#include "Submodule/MergeTutorial/Conditions/HasItemInInboxCondition.h"

#include <algorithm>

#include "Core/Merge/Rewards/RewardsQueueManager.h"
#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityModel.h"

namespace Fernhollow {

bool HasItemInInboxCondition::Check() const {
    const auto settings = GetSettings<HasItemInInboxConditionSettings>();
    return std::ranges::any_of(_inbox.items, [&](const auto& model) { return model->ID == settings->ItemID.ID; });
}

DESCRIBE(HasItemInInboxCondition) {}
DESCRIBE(HasItemInInboxConditionSettings) {
    type.Field("ItemID", &HasItemInInboxConditionSettings::ItemID);
}

}  // namespace Fernhollow
