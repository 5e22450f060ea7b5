#include "Engine/Services/Local/LocalNotifications.h"

#include <stdexcept>

#include "Engine/Reflection/Describe.h"
#include "Engine/Services/Local/ServiceFiles.h"
#include "Engine/System/Time/Clock.h"

namespace Fernhollow::Engine {
namespace {

constexpr const char* ScheduleFile = "notifications.json";

}  // namespace

LocalNotifications::LocalNotifications() : _schedule(ServiceFiles::Load<Schedule>(ScheduleFile)) {}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    if (channel.id.empty() || channel.name.empty() || channel.description.empty()) {
        throw std::invalid_argument("A notification channel needs an ID, a name and a description");
    }
    std::erase_if(_channels, [&](const NotificationChannel& known) { return known.id == channel.id; });
    _channels.push_back(channel);
}

void LocalNotifications::Send(const DeviceNotification& notification) {
    if (std::ranges::find(_channels, notification.channelId, &NotificationChannel::id) == _channels.end()) {
        throw std::invalid_argument("There is no notification channel " + notification.channelId);
    }
    Drop(notification.id);
    _schedule.notifications.push_back(notification);
    Save();
}

void LocalNotifications::UpdateScheduled(const DeviceNotification& notification) {
    if (StatusOf(notification.id) == NotificationStatus::Scheduled) Send(notification);
}

NotificationStatus LocalNotifications::StatusOf(int id) const {
    const DeviceNotification* notification = Find(id);
    if (!notification) return NotificationStatus::Unknown;
    return notification->fireTime > Clock::LocalNow() ? NotificationStatus::Scheduled : NotificationStatus::Delivered;
}

void LocalNotifications::CancelAll() {
    if (All().empty()) return;
    _schedule = {};
    Save();
}

bool LocalNotifications::Open(int id) {
    if (StatusOf(id) != NotificationStatus::Delivered) return false;
    _openedFrom = *Find(id);
    Drop(id);
    Save();
    return true;
}

const DeviceNotification* LocalNotifications::Find(int id) const {
    const auto found = std::ranges::find(All(), id, &DeviceNotification::id);
    return found == All().end() ? nullptr : &*found;
}

void LocalNotifications::Drop(int id) {
    std::erase_if(_schedule.notifications, [&](const DeviceNotification& known) { return known.id == id; });
}

void LocalNotifications::Save() const {
    ServiceFiles::Save(ScheduleFile, _schedule);
}

DESCRIBE(NotificationStyle) {
    type.Value("None", NotificationStyle::None).Value("BigText", NotificationStyle::BigText);
}

DESCRIBE(DeviceNotification) {
    type.Field("id", &DeviceNotification::id)
        .Field("channelId", &DeviceNotification::channelId)
        .Field("title", &DeviceNotification::title)
        .Field("text", &DeviceNotification::text)
        .Field("smallIcon", &DeviceNotification::smallIcon)
        .Field("largeIcon", &DeviceNotification::largeIcon)
        .Field("fireTime", &DeviceNotification::fireTime)
        .Field("style", &DeviceNotification::style)
        .Field("number", &DeviceNotification::number)
        .Field("intentData", &DeviceNotification::intentData);
}

DESCRIBE(LocalNotifications::Schedule) {
    type.Field("notifications", &LocalNotifications::Schedule::notifications);
}

}  // namespace Fernhollow::Engine
