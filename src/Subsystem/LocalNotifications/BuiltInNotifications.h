#pragma once

#include "Subsystem/LocalNotifications/LocalNotificationBase.h"

namespace Fernhollow {

/// Fires its offset after the game goes into the background.
class AfterBackground final : public LocalNotificationBase {
public:
    std::optional<DateTime> CalculateTime() const override;
};

/// Fires the next time that the clock shows its offset.
class FixedTime final : public LocalNotificationBase {
public:
    std::optional<DateTime> CalculateTime() const override;
};

/// Holds on one day, given by its English name or its number, counted from 0 for Sunday.
class DayOfWeek final : public LocalNotificationConditionBase {
public:
    void SetArgument(const std::string& text) override;
    bool CheckCondition() const override;

private:
    int dayOfWeek = 0;
};

class AlwaysTrue final : public LocalNotificationConditionBase {
public:
    bool CheckCondition() const override { return true; }
};

}  // namespace Fernhollow
