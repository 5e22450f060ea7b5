#pragma once

#include "Subsystem/LocalNotifications/Centers/NotificationCenterBase.h"

namespace Fernhollow {

/// For a platform without notifications: it only logs what it is asked to do.
class NotificationCenterForEditor final : public NotificationCenterBase {
public:
    explicit NotificationCenterForEditor(ILog& logger) : NotificationCenterBase(logger) {}

    bool ScheduleLocalNotification(const LocalNotificationBase& notification, int index) override;
    void CancelAllNotifications() override { _logger.Debug("CancelAllNotifications"); }
};

}  // namespace Fernhollow
