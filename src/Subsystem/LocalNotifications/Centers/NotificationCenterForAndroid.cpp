/*
 * Hands notifications over to the device's notification service. Channels come first:
 * `ConfigChannels` registers them and records their IDs, and scheduling refuses every notification
 * while that record is empty. The record is not cleared, so configuring again adds new channels
 * and skips the known ones.
 */
#include "Subsystem/LocalNotifications/Centers/NotificationCenterForAndroid.h"

#include "Engine/Object/Guarded.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Services/INotifications.h"
#include "Engine/Services/Services.h"
#include "Subsystem/LocalNotifications/LocalNotificationBase.h"

namespace Fernhollow {

namespace {

// A number that is none of the four listed values becomes `Default`, so the service is not given
// an importance it does not know.
NotificationImportance ImportanceOf(int number) {
    using enum NotificationImportance;
    const auto importance = static_cast<NotificationImportance>(number);
    return Contains(std::array{None, Low, Default, High}, importance) ? importance : Default;
}

}  // namespace

void NotificationCenterForAndroid::ConfigChannels(const std::vector<AndroidChannelParams>& parameters) {
    if (parameters.empty()) _logger.Error("Cant find channels parameters! Notification can't be delivered!");
    // Guarded one by one, so that a channel that fails to register does not stop those after it.
    for (const AndroidChannelParams& channel : parameters) Guarded([&] { Register(channel); });
}

NotificationCenterBase::OpenedFrom NotificationCenterForAndroid::LastOpenedFromIDAndData() {
    auto& service = Services::Get<INotifications>();
    const auto notification = service.OpenedFrom();
    if (!notification) return {};
    // Cleared once it has been read, so the next call finds nothing and returns the default ID of
    // -1.
    service.ClearOpenedFrom();
    return {notification->id, notification->intentData};
}

bool NotificationCenterForAndroid::ScheduleLocalNotification(const LocalNotificationBase& notification, int) {
    // This must come before `ChannelFor`, whose fallback takes the first registered channel and so
    // needs at least one.
    if (channels.empty()) {
        _logger.Error("Channels does not exist! Notification can't be delivered!");
        return false;
    }
    // The notification must have a fire time, since `value()` throws on an empty one. Those that
    // the manager plans have one.
    const DeviceNotification posted{.id = notification.ID(),
                                    .channelId = ChannelFor(notification),
                                    .title = notification.Title(),
                                    .text = notification.Text(),
                                    .smallIcon = notification.AndroidSmallIcon(),
                                    .largeIcon = notification.AndroidLargeIcon(),
                                    .fireTime = notification.FireDateTime().value(),
                                    .style = NotificationStyle::BigText,
                                    .number = 1,
                                    .intentData = notification.Data};
    auto& service = Services::Get<INotifications>();
    // One that is still waiting under the same ID is updated in place, not sent a second time.
    if (service.StatusOf(posted.id) == NotificationStatus::Scheduled) {
        service.UpdateScheduled(posted);
    } else {
        service.Send(posted);
    }
    return true;
}

void NotificationCenterForAndroid::CancelAllNotifications() {
    Services::Get<INotifications>().CancelAll();
}

void NotificationCenterForAndroid::Register(const AndroidChannelParams& channel) {
    if (channels.Contains(channel.ID))
        return _logger.Warning("Channel with id " + channel.ID + " alredy registered, skipping");
    Services::Get<INotifications>().RegisterChannel({.id = channel.ID,
                                                     .name = channel.KeyName,
                                                     .description = channel.KeyDescription,
                                                     .importance = ImportanceOf(channel.Importance),
                                                     .showsBadge = true});
    // Recorded only after the service has taken the channel. If registering throws, the ID stays
    // out and `ChannelFor` does not choose it.
    channels.Add(channel.ID);
}

std::string NotificationCenterForAndroid::ChannelFor(const LocalNotificationBase& notification) {
    const std::string& wanted = notification.AndroidChannelID();
    if (channels.Contains(wanted)) return wanted;
    _logger.Warning("Channel with id " + wanted + " not found. Use first id");
    return channels.Items().front();
}

DESCRIBE(NotificationCenterForAndroid) {}

}  // namespace Fernhollow
