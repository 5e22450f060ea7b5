#pragma once

#include "Subsystem/LocalNotifications/LocalNotificationBase.h"

namespace Fernhollow {

class PrestigeManager;
class PrestigeRewardsManager;

/// Fires when the list of prestige rewards is full.
class PrestigeRewardsNotification final : public LocalNotificationBase {
public:
    explicit PrestigeRewardsNotification(PrestigeRewardsManager& prestigeRewardsManager)
        : _prestigeRewardsManager(prestigeRewardsManager) {}

    std::optional<DateTime> CalculateTime() const override;

private:
    PrestigeRewardsManager& _prestigeRewardsManager;
};

/// Holds while that list has room.
class PrestigeRewardsCondition final : public LocalNotificationConditionBase {
public:
    explicit PrestigeRewardsCondition(PrestigeRewardsManager& prestigeRewardsManager)
        : _prestigeRewardsManager(prestigeRewardsManager) {}

    bool CheckCondition() const override;

private:
    PrestigeRewardsManager& _prestigeRewardsManager;
};

/// Holds while some piece of clothing has prestige to collect.
class NotCollectedPrestigePetCondition final : public LocalNotificationConditionBase {
public:
    explicit NotCollectedPrestigePetCondition(PrestigeManager& prestigeManager) : _prestigeManager(prestigeManager) {}

    bool CheckCondition() const override;

private:
    PrestigeManager& _prestigeManager;
};

/// The same for the furnishings.
class NotCollectedPrestigeRoomCondition final : public LocalNotificationConditionBase {
public:
    explicit NotCollectedPrestigeRoomCondition(PrestigeManager& prestigeManager) : _prestigeManager(prestigeManager) {}

    bool CheckCondition() const override;

private:
    PrestigeManager& _prestigeManager;
};

}  // namespace Fernhollow
