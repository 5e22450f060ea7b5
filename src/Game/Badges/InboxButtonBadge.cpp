/*
 * Shows how many rewards are queued, and refreshes when one is added or spawned.
 */
#include "Game/Badges/InboxButtonBadge.h"

#include "Core/Merge/Rewards/RewardsQueueManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void InboxButtonBadge::Construct(RewardsQueueManager& rewardsQueueManager) {
    _rewardsQueueManager = rewardsQueueManager;
}

std::string InboxButtonBadge::Value() const {
    const size_t count = _rewardsQueueManager->items.size();
    // Zero gives an empty string rather than "0"; three rewards give "3".
    return count > 0 ? std::to_string(count) : "";
}

void InboxButtonBadge::Subscribe() {
    // The reward passed in is ignored, because `Value` reads the size of the queue afresh.
    const auto update = [this](EntityModel&) { UpdateValue(); };
    _rewardsQueueManager->OnRewardAdded.Add(this, update);
    _rewardsQueueManager->OnRewardSpawned.Add(this, update);
}

void InboxButtonBadge::UnSubscribe() {
    // Without a manager there is nothing to detach from.
    if (!_rewardsQueueManager) return;
    _rewardsQueueManager->OnRewardAdded.RemoveAll(this);
    _rewardsQueueManager->OnRewardSpawned.RemoveAll(this);
}

DESCRIBE(InboxButtonBadge) {}

DESCRIBE(MergeViewButtonBadge) {}

}  // namespace Fernhollow
