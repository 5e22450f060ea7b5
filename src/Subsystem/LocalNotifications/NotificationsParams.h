#pragma once

#include "Engine/Reflection/Type.h"
#include "Engine/System/Time/DateTime.h"

namespace Fernhollow {

/// A duration as a designer writes it: "22:00", "1.06:30:00", or a bare number of days.
struct TimeSpanBinding {
    std::string Value;

    /// Zero for a text that is no duration.
    explicit operator TimeSpan() const;
    bool operator==(const TimeSpanBinding&) const = default;
};

/// A class that derives from Base, by its name.
template <class Base>
struct ClassBinding {
    const Type* Value = nullptr;

    operator const Type*() const { return Value; }
    std::string ToString() const { return Value ? Value->Name() : ""; }
};

using NotificationBinding = ClassBinding<class LocalNotificationBase>;
using ConditionBinding = ClassBinding<class LocalNotificationConditionBase>;

struct AndroidChannelParams {
    std::string ID;
    /// The name and the description are shown as they stand.
    std::string KeyName;
    std::string KeyDescription;
    int Importance = 0;
};

struct ConditionsParams {
    ConditionBinding ConditionClass;
    std::string Argument;
};

/// The definition of one notification.
struct NotificationParams {
    int ID = 0;
    bool Enabled = false;
    std::string KeyTitle;
    std::string KeySubTitle;
    std::string KeyText;
    /// Each of the two random lists takes the place of the single value before it, unless it is empty.
    std::vector<std::string> KeyRandomText;
    std::string AndroidSmallIcon;
    std::string AndroidLargeIcon;
    std::vector<std::string> AndroidLargeIconRandom;
    /// Reported when the player opens the game from the notification.
    std::string Location;
    std::string AndroidChannelID = "default";
    NotificationBinding NotificationClass;
    std::string Argument;
    std::vector<ConditionsParams> Conditions;
    /// Added to the time that the class works out.
    TimeSpanBinding TimeOffset;
};

/// Every notification of the game, and the rules that keep them from being a nuisance. Times are local.
struct NotificationsParams {
    static NotificationsParams FromJson(const std::string& text);

    bool NeedDebugLog() const { return DebugLog || DebugAll; }
    bool TimeInDnD(DateTime dateTime) const;

    bool Enabled = false;
    bool DebugLog = false;
    /// Schedules every notification, valid or not, ten seconds apart.
    bool DebugAll = false;
    /// The times of day between which the player is not disturbed.
    TimeSpanBinding DnDStart;
    TimeSpanBinding DnDEnd;
    TimeSpanBinding TimeBetweenNotifications;
    std::string AndroidDefaultSmallIcon;
    std::vector<AndroidChannelParams> AndroidChannels;
    std::vector<NotificationParams> Notifications;
};

}  // namespace Fernhollow
