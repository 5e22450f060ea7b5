#pragma once

#include "Engine/Object/OrderedSet.h"
#include "Subsystem/LocalNotifications/Centers/NotificationCenterBase.h"
#include "Subsystem/LocalNotifications/NotificationsParams.h"

namespace Fernhollow {

/// Posts notifications on the channels of the device's notification service.
class NotificationCenterForAndroid final : public NotificationCenterBase {
public:
    explicit NotificationCenterForAndroid(ILog& logger) : NotificationCenterBase(logger) {}

    void ConfigChannels(const std::vector<AndroidChannelParams>& parameters);

    OpenedFrom LastOpenedFromIDAndData() override;
    /// One whose channel is not registered goes out on the first that is.
    bool ScheduleLocalNotification(const LocalNotificationBase& notification, int index) override;
    void CancelAllNotifications() override;

private:
    void Register(const AndroidChannelParams& channel);
    std::string ChannelFor(const LocalNotificationBase& notification);

    /// The IDs of those that are registered.
    OrderedSet<std::string> channels;
};

}  // namespace Fernhollow
