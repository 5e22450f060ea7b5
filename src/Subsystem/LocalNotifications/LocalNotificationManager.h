#pragma once

#include "Engine/Injection/Lifecycle.h"
#include "Subsystem/LocalNotifications/LocalNotificationBase.h"

namespace Fernhollow {

class NotificationCenterBase;
struct ScheduledNotification;

/// Schedules the notifications when the game goes away, spread out and outside the night. When it comes back it cancels
/// them and reports those whose time has passed. Its owner calls `LoadConfig`, `Initialize` and at last `Dispose`.
class LocalNotificationManager final : public IInitializable, public IDisposable {
public:
    using List = std::vector<LocalNotificationBase*>;

    static constexpr const char* ScheduledNotificationIDsKey = "SCHEDULED_NOTIFICATION_IDS";
    static constexpr const char* DeliveredNotificationCounterKey = "DELIVERED_NOTIFICATIONS_COUNTER";

    LocalNotificationManager(ILocalization& localization, IDataSaverAndLoader& data, IAnaliticSender& analitic,
                             ILog& logger, NotificationCenterBase& notificationCenter,
                             ILocalNotificationFactory& localNotificationFactory,
                             ILocalNotificationConditionFactory& localNotificationConditionFactory);

    /// The parameters must outlive the manager. Definitions without a small icon are given the default one.
    void LoadConfig(NotificationsParams& notificationsParams);
    void Initialize() override;
    void Dispose() override;

    void OnApplicationPause(bool pause);
    void OnApplicationQuit() { ScheduleLocalNotifications(); }

    /// Once for each stay in the background.
    void ScheduleLocalNotifications();
    void CancelAllNotifications();
    /// Uses the stored schedule up, so that nothing is reported twice.
    void CheckDeliveredAndOpenedFrom();

    /// Takes them in order of time, and moves each on until it is far enough from the last and outside the night.
    List DeferNotificationsIfNedded(List planned);
    static LocalNotificationBase* GetNotificationInPast(const List& list, DateTime now);
    /// Moves a time in the do-not-disturb window to the window's end. False for any other.
    bool DeferredIfInDnD(DateTime& time) const;

    /// Empty unless the game was opened from a notification.
    std::string LocationOpenedFrom() const;
    void ClearLastOpenedFrom();

private:
    Ref<LocalNotificationBase> CreateLocalNotification(const NotificationParams& params);
    List PlanValid();
    List PlanAll() const;
    std::optional<std::vector<ScheduledNotification>> ReadSchedule(const std::string& stored);
    void Report(const std::vector<ScheduledNotification>& schedule);
    LocalNotificationBase* Find(int id) const;
    void Trace(const std::string& text) const;

    ILocalization& _localization;
    IDataSaverAndLoader& _data;
    IAnaliticSender& _analitic;
    ILog& _logger;
    NotificationCenterBase& _notificationCenter;
    ILocalNotificationFactory& _localNotificationFactory;
    ILocalNotificationConditionFactory& _localNotificationConditionFactory;

    const NotificationsParams* _parameters = nullptr;
    std::vector<Ref<LocalNotificationBase>> _notifications;
    bool _scheduled = false;
    List _lastDelivered;
    Weak<LocalNotificationBase> _lastOpenedFrom;
    std::string _lastOpenedFromData;
};

}  // namespace Fernhollow
