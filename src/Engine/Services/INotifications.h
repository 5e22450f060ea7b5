#pragma once

#include <optional>
#include <string>

#include "Engine/System/Time/DateTime.h"

namespace Fernhollow::Engine {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
enum class NotificationStyle { None, BigText };
enum class NotificationStatus { Unknown, Scheduled, Delivered };

/// A kind of notification that the player can mute on its own.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool showsBadge = false;
};

struct DeviceNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// In local time.
    DateTime fireTime;
    NotificationStyle style = NotificationStyle::None;
    int number = 0;
    /// Comes back when the player opens the game from the notification.
    std::string intentData;
};

/// The notifications that the device shows while the game is away.
class INotifications : public virtual Object {
public:
    /// Throws for a channel without an ID, a name or a description.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Replaces any notification of the same ID. Throws when the channel is not registered.
    virtual void Send(const DeviceNotification& notification) = 0;
    /// Like `Send`, but does nothing unless the ID is still scheduled.
    virtual void UpdateScheduled(const DeviceNotification& notification) = 0;
    virtual NotificationStatus StatusOf(int id) const = 0;
    /// Both the scheduled and the shown ones.
    virtual void CancelAll() = 0;

    /// The notification that last opened the game, until it is cleared.
    virtual std::optional<DeviceNotification> OpenedFrom() const = 0;
    virtual void ClearOpenedFrom() = 0;
};

}  // namespace Fernhollow::Engine
