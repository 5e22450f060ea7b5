/*
 * Plans notifications when the game goes into the background and withdraws them when it returns.
 * Scheduling picks the valid ones, sorts and spaces them, hands them to the center and stores
 * those it accepted. Cancelling reads that store back, reports the ones already due and clears the
 * center. Pause, quit and disposal may all ask for scheduling, and a flag lets only the first
 * through until the next cancel. `LoadConfig` must come before the rest, because reporting looks
 * up stored IDs among the loaded notifications and planning reads the parameters.
 */
#include "Subsystem/LocalNotifications/LocalNotificationManager.h"

#include "Architecture/Events/EngineEventProvider.h"
#include "Engine/Object/Guarded.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Reflection/WholeNumber.h"
#include "Engine/System/Time/Clock.h"
#include "Subsystem/LocalNotifications/Centers/NotificationCenterForAndroid.h"
#include "Subsystem/LocalNotifications/StoredSchedule.h"

namespace Fernhollow {

namespace {

// Bounds the passes of the planning loop. If they run out, the rest are logged and left out, and
// the game is not held up as it goes away.
constexpr int MaxDeferralCycles = 10'000;
constexpr double DebugSpacingSeconds = 10;

std::string Shown(DateTime time) {
    return time.Format("HH:mm dd.MM.yy");
}

// Throws when there is no fire time, so the planning code must be given only notifications that
// have one.
DateTime TimeOf(const LocalNotificationBase& notification) {
    return notification.FireDateTime().value();
}

std::string Summary(const LocalNotificationBase& notification) {
    return fmt::format("{0}, type {1}, id {2}", Shown(TimeOf(notification)), notification.GetType().Name(),
                       notification.ID());
}

}  // namespace

LocalNotificationManager::LocalNotificationManager(
    ILocalization& localization, IDataSaverAndLoader& data, IAnaliticSender& analitic, ILog& logger,
    NotificationCenterBase& notificationCenter, ILocalNotificationFactory& localNotificationFactory,
    ILocalNotificationConditionFactory& localNotificationConditionFactory)
    : _localization(localization),
      _data(data),
      _analitic(analitic),
      _logger(logger),
      _notificationCenter(notificationCenter),
      _localNotificationFactory(localNotificationFactory),
      _localNotificationConditionFactory(localNotificationConditionFactory) {}

void LocalNotificationManager::LoadConfig(NotificationsParams& notificationsParams) {
    _notifications.clear();
    _parameters = &notificationsParams;
    // The parameters are kept even when notifications are disabled, since scheduling and tracing
    // still read them. With nothing loaded, the plan is empty and stored IDs match nothing.
    if (!_parameters->Enabled) return;

    if (auto* center = _notificationCenter.As<NotificationCenterForAndroid>())
        center->ConfigChannels(_parameters->AndroidChannels);
    // Taken by reference, because each notification keeps a pointer to its definition and a copy
    // would be gone after the pass.
    for (NotificationParams& params : notificationsParams.Notifications) {
        if (params.AndroidSmallIcon.empty()) params.AndroidSmallIcon = _parameters->AndroidDefaultSmallIcon;
        if (const auto notification = CreateLocalNotification(params)) {
            _notifications.push_back(notification);
        } else {
            _logger.Warning(fmt::format("Cant create notification {0}! Ignore this notification",
                                        params.NotificationClass.ToString()));
        }
    }
}

void LocalNotificationManager::Initialize() {
    // Deals with what an earlier run left behind, before the first pause can overwrite the stored
    // schedule.
    CancelAllNotifications();
    EngineEventProvider::OnApplicationPauseChanged().Add(this, &LocalNotificationManager::OnApplicationPause);
    EngineEventProvider::OnApplicationQuitChanged().Add(this, &LocalNotificationManager::OnApplicationQuit);
}

void LocalNotificationManager::Dispose() {
    // Covers an end without a pause or quit event. If one came first, the flag turns this into
    // nothing.
    ScheduleLocalNotifications();
    EngineEventProvider::OnApplicationPauseChanged().Remove(this, &LocalNotificationManager::OnApplicationPause);
    EngineEventProvider::OnApplicationQuitChanged().Remove(this, &LocalNotificationManager::OnApplicationQuit);
}

void LocalNotificationManager::OnApplicationPause(bool pause) {
    if (pause) {
        ScheduleLocalNotifications();
    } else {
        CancelAllNotifications();
    }
}

void LocalNotificationManager::ScheduleLocalNotifications() {
    // A missing authorization leaves the flag unset, so a later call can still schedule.
    if (_scheduled || !_notificationCenter.IstAuthorized()) return;
    _scheduled = true;
    _lastDelivered.clear();
    _lastOpenedFrom = nullptr;

    const List planned = _parameters->DebugAll ? PlanAll() : PlanValid();
    std::vector<ScheduledNotification> accepted;
    for (int index = 0; const LocalNotificationBase* notification : planned) {
        // The index also counts the dropped ones: if the second of three is dropped, the third
        // still gets 3.
        if (_notificationCenter.ScheduleLocalNotification(*notification, ++index)) {
            accepted.push_back({notification->ID(), TimeOf(*notification)});
        }
    }
    // Only accepted ones are stored, as a dropped one would otherwise be reported as delivered
    // once its time had passed.
    _data.SetValue(ScheduledNotificationIDsKey, StoredSchedule::Write(accepted));
    // Flushed at once, because the system may end a game in the background without telling it.
    _data.Flush();
    for (const auto* notification : planned) Trace("Planning notification: " + Summary(*notification));
}

void LocalNotificationManager::CancelAllNotifications() {
    _scheduled = false;
    CheckDeliveredAndOpenedFrom();
    _notificationCenter.CancelAllNotifications();
}

void LocalNotificationManager::CheckDeliveredAndOpenedFrom() {
    _lastDelivered.clear();
    const auto openedFrom = _notificationCenter.LastOpenedFromIDAndData();
    // Must be set before `Report`, which compares against it. An ID that is no longer loaded gives
    // null, and the opening then has no location.
    _lastOpenedFrom = openedFrom.id == -1 ? nullptr : Find(openedFrom.id);
    _lastOpenedFromData = openedFrom.data;

    if (const std::string stored = _data.GetValue(ScheduledNotificationIDsKey, ""); !stored.empty()) {
        // Emptied before it is read, so a schedule that fails halfway through is not reported
        // again at the next return.
        _data.SetValue(ScheduledNotificationIDsKey, "");
        if (const auto schedule = ReadSchedule(stored)) Report(*schedule);
    }

    if (_lastOpenedFrom) {
        Trace(fmt::format("Opened from notification: id {0} location {1}", _lastOpenedFrom->ID(),
                          _lastOpenedFrom->Location()));
    }
    for (const auto* notification : _lastDelivered) Trace(fmt::format("Delivered: id {0}", notification->ID()));
}

// The cursor is the earliest time at which the next notification may fire. One whose own time is
// before it is moved to it; if there is none, the cursor jumps ahead to the front one, so the list
// must come sorted. With an hour between them and no night in the way, 10:00, 10:20 and 13:00
// become 10:00, 11:00 and 13:00.
LocalNotificationManager::List LocalNotificationManager::DeferNotificationsIfNedded(List planned) {
    if (planned.empty()) return planned;
    Trace("before deffered algo start");
    for (const auto* notification : planned) Trace("Planned notification: " + Summary(*notification));
    Trace("before deffered algo end");

    List placed;
    DateTime cursor = TimeOf(*planned.front());
    // If the first time falls in the night, the cursor starts at the window's end, and the first
    // notification is then deferred to it like any other.
    DeferredIfInDnD(cursor);
    for (int cycle = 0; cycle < MaxDeferralCycles && !planned.empty(); ++cycle) {
        LocalNotificationBase* next = GetNotificationInPast(planned, cursor);
        if (next) {
            // The spacing may have pushed the cursor into the night: 21:30 plus an hour is 22:30,
            // which a window from 22:00 to 08:00 turns into 08:00 the next day.
            DeferredIfInDnD(cursor);
            Trace(fmt::format("Defer notification from {0} to {1}, id {2}", Shown(TimeOf(*next)), Shown(cursor),
                              next->ID()));
            next->SetFireDateTime(cursor);
        } else {
            next = planned.front();
            cursor = TimeOf(*next);
            // Nothing is placed in this pass. When the window's end is later than the
            // notification's own time, the next pass finds that time behind the cursor and defers
            // it.
            if (DeferredIfInDnD(cursor)) continue;
        }
        RemoveFirst(planned, next);
        placed.push_back(next);
        cursor = cursor + static_cast<TimeSpan>(_parameters->TimeBetweenNotifications);
    }

    if (!planned.empty())
        _logger.Error("ScheduleLocalNotifications too many cycles " + cursor.Format("dd.MM.yy HH:mm"));
    for (const auto* notification : planned) _logger.Debug("Can't plan notification: " + Summary(*notification));
    return placed;
}

LocalNotificationBase* LocalNotificationManager::GetNotificationInPast(const List& list, DateTime now) {
    // Strictly before: one that is due exactly at `now` keeps its own time.
    const auto found =
        std::ranges::find_if(list, [&](const auto* notification) { return TimeOf(*notification) < now; });
    return found == list.end() ? nullptr : *found;
}

bool LocalNotificationManager::DeferredIfInDnD(DateTime& time) const {
    if (!_parameters->TimeInDnD(time)) return false;
    const auto end = static_cast<TimeSpan>(_parameters->DnDEnd);
    // A window may run past midnight. For one from 22:00 to 08:00, 23:00 is after the end and
    // moves to 08:00 tomorrow, while 03:00 moves to 08:00 on the same day.
    if (time.TimeOfDay() > end) time = time + TimeSpan::FromDays(1);
    time = time.Date() + end;
    return true;
}

std::string LocalNotificationManager::LocationOpenedFrom() const {
    // The data follows the location with nothing between them, so a separator has to be part of
    // one of the two.
    return _lastOpenedFrom ? _lastOpenedFrom->Location() + _lastOpenedFromData : "";
}

void LocalNotificationManager::ClearLastOpenedFrom() {
    _lastOpenedFrom = nullptr;
    _lastOpenedFromData.clear();
}

Ref<LocalNotificationBase> LocalNotificationManager::CreateLocalNotification(const NotificationParams& params) {
    const Type* type = params.NotificationClass;
    // Null, for a missing class or a factory that makes nothing, tells `LoadConfig` to log the
    // definition and go on without it.
    Ref<LocalNotificationBase> notification = type ? _localNotificationFactory.Create(*type, params.Argument) : nullptr;
    if (!notification) return nullptr;

    LocalNotificationBase::Conditions conditions;
    for (const auto& [binding, argument] : params.Conditions) {
        if (const auto condition =
                binding.Value ? _localNotificationConditionFactory.Create(*binding.Value, argument) : nullptr) {
            conditions.push_back(condition);
        } else {
            // The notification is kept without this condition, so only its remaining ones can hold
            // it back.
            _logger.Warning(fmt::format("Cant create condition {0}! Ignore.", binding.ToString()));
        }
    }
    notification->Initialize(params, _localization, std::move(conditions));
    return notification;
}

LocalNotificationManager::List LocalNotificationManager::PlanValid() {
    List valid;
    for (const auto& notification : _notifications) {
        // One that fails must not cost the player the others.
        Guarded([&] {
            if (notification->IsValid()) valid.push_back(notification);
        });
    }
    // Stable, so notifications with the same time keep the order of the config.
    std::ranges::stable_sort(valid, [](const auto* a, const auto* b) { return a->CompareTo(*b) < 0; });
    return DeferNotificationsIfNedded(std::move(valid));
}

// For debugging: skips the enabled flag, the conditions, the night and the usual spacing, and sets
// times 10, 20, 30 seconds from now and so on, in the order of the config.
LocalNotificationManager::List LocalNotificationManager::PlanAll() const {
    const List all(_notifications.begin(), _notifications.end());
    DateTime time = Clock::LocalNow();
    for (LocalNotificationBase* notification : all) {
        time = time.AddSeconds(DebugSpacingSeconds);
        notification->SetFireDateTime(time);
    }
    return all;
}

// A damaged store costs only its reports: the caller gets nothing to report and carries on with
// cancelling.
std::optional<std::vector<ScheduledNotification>> LocalNotificationManager::ReadSchedule(const std::string& stored) {
    try {
        return StoredSchedule::Read(stored);
    } catch (const std::exception& fault) {
        _logger.Warning(fmt::format("The stored schedule of notifications is damaged ({}), so none of them is reported",
                                    fault.what()));
        return std::nullopt;
    }
}

// Events are numbered by a counter that outlasts the run. With 4 stored and two notifications due,
// they are sent as 4 and 5, and 6 is stored. A counter that cannot be read starts again from 0.
void LocalNotificationManager::Report(const std::vector<ScheduledNotification>& schedule) {
    const DateTime now = Clock::LocalNow();
    int counter = TryParseInt(_data.GetValue(DeliveredNotificationCounterKey, "0")).value_or(0);
    for (const auto& [id, fireTime] : schedule) {
        LocalNotificationBase* notification = Find(id);
        // Passes over an ID that the config no longer has, and one whose time is still ahead.
        // Neither uses up a number.
        if (!notification || fireTime > now) continue;
        // Sent before the counter moves on, so the opening and the delivery of one notification
        // carry the same number.
        if (notification == _lastOpenedFrom.Get())
            _analitic.SendOpenFromNotificationEvent(id, now, counter, notification->Location());
        _lastDelivered.push_back(notification);
        _analitic.SendDeliveredNotificationEvent(id, fireTime, counter);
        // Stays at the largest value, since going past it would overflow a signed integer.
        if (counter < std::numeric_limits<int>::max()) ++counter;
    }
    _data.SetValue(DeliveredNotificationCounterKey, std::to_string(counter));
}

LocalNotificationBase* LocalNotificationManager::Find(int id) const {
    // If two definitions share an ID, the one loaded first is found.
    const auto found = std::ranges::find_if(_notifications, [id](const auto& loaded) { return loaded->ID() == id; });
    return found == _notifications.end() ? nullptr : found->Get();
}

void LocalNotificationManager::Trace(const std::string& text) const {
    if (_parameters->NeedDebugLog()) _logger.Debug(text);
}

DESCRIBE(LocalNotificationManager) {}

}  // namespace Fernhollow
