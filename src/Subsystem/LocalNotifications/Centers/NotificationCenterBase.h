#pragma once

#include "Subsystem/LocalNotifications/NotificationHost.h"

namespace Fernhollow {

/// Where planned notifications are handed over to the platform.
class NotificationCenterBase : public virtual Object {
public:
    struct OpenedFrom {
        /// -1 when the game was not opened from a notification.
        int id = -1;
        std::string data;
    };

    explicit NotificationCenterBase(ILog& logger) : _logger(logger) {}

    virtual bool IstAuthorized() const { return true; }
    /// Each opening is told only once.
    virtual OpenedFrom LastOpenedFromIDAndData() { return {}; }
    /// False when the notification was dropped. The index counts from 1 in each scheduling.
    virtual bool ScheduleLocalNotification(const LocalNotificationBase& notification, int index) = 0;
    virtual void CancelAllNotifications() = 0;

protected:
    ILog& _logger;
};

}  // namespace Fernhollow
