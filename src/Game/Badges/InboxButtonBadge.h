#pragma once

#include "Subsystem/NotificationBadge/BaseNotificationBadge.h"

namespace Fernhollow {

class RewardsQueueManager;

/// Counts the items that wait in the inbox.
class InboxButtonBadge : public BaseNotificationBadge {
public:
    void Construct(RewardsQueueManager& rewardsQueueManager);

    std::string Value() const override;

private:
    void Subscribe() override;
    void UnSubscribe() override;

    Weak<RewardsQueueManager> _rewardsQueueManager;
};

/// The same count, on the button that leads back to the board.
class MergeViewButtonBadge final : public InboxButtonBadge {};

}  // namespace Fernhollow
