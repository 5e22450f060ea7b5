#pragma once

#include <vector>

#include "Engine/Services/INotifications.h"

namespace Fernhollow::Engine {

/// Keeps the schedule in notifications.json, where it outlasts the game. A notification whose time has passed counts
/// as delivered; nothing is shown on the desktop.
class LocalNotifications final : public INotifications {
public:
    struct Schedule {
        std::vector<DeviceNotification> notifications;
    };

    LocalNotifications();

    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const DeviceNotification& notification) override;
    void UpdateScheduled(const DeviceNotification& notification) override;
    NotificationStatus StatusOf(int id) const override;
    void CancelAll() override;
    std::optional<DeviceNotification> OpenedFrom() const override { return _openedFrom; }
    void ClearOpenedFrom() override { _openedFrom.reset(); }

    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    const std::vector<DeviceNotification>& All() const { return _schedule.notifications; }
    /// What tapping a notification does. False when it has not been delivered.
    bool Open(int id);

private:
    const DeviceNotification* Find(int id) const;
    void Drop(int id);
    void Save() const;

    std::vector<NotificationChannel> _channels;
    Schedule _schedule;
    std::optional<DeviceNotification> _openedFrom;
};

}  // namespace Fernhollow::Engine
