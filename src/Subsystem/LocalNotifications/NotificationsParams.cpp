/*
 * Gives the notification settings their readable form: the blocks at the end name each field for
 * reflection, and `FromJson` fills the structures from a text. Durations are kept as the
 * designer's text and parsed at each cast, so a malformed one goes unnoticed and counts as zero.
 * Class names are resolved while they are read, so a wrong one throws there.
 */
#include "Subsystem/LocalNotifications/NotificationsParams.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Serialization/Json.h"
#include "Subsystem/LocalNotifications/LocalNotificationBase.h"

namespace Fernhollow {

namespace {

// An empty name is allowed and gives a binding to no class. A name that is unknown, or whose class
// does not derive from `Base`, throws, so code that later uses the binding need only test for
// null.
template <class Base>
ClassBinding<Base> BindingNamed(const std::string& name) {
    if (name.empty()) return {};
    const Type* type = Type::Find(name);
    if (!type || !type->IsA(TypeOf<Base>()))
        throw std::invalid_argument("'" + name + "' is no " + TypeOf<Base>().Name());
    return {type};
}

}  // namespace

// The text is parsed anew at each cast and nothing is cached, so a changed `Value` takes effect at
// once.
TimeSpanBinding::operator TimeSpan() const {
    try {
        return TimeSpan::Parse(Value);
    } catch (const std::exception&) {
        return {};
    }
}

NotificationsParams NotificationsParams::FromJson(const std::string& text) {
    NotificationsParams params;
    Json::FromText(params, text);
    return params;
}

// The start is inside the quiet time and the end is outside. With 22:00 to 08:00 the end is the
// smaller, so 23:00 passes by `time >= start` and 07:59 by `time < end`, while 08:00 passes
// neither.
bool NotificationsParams::TimeInDnD(DateTime dateTime) const {
    const auto start = static_cast<TimeSpan>(DnDStart);
    const auto end = static_cast<TimeSpan>(DnDEnd);
    const TimeSpan time = dateTime.TimeOfDay();
    // Equal bounds do not count as spanning midnight. They fall to the same-day test, which no
    // time can meet, so two unset or malformed bounds mean no quiet time at all.
    const bool spansMidnight = end < start;
    return spansMidnight ? time < end || time >= start : start <= time && time < end;
}

// Reading from a text only wraps it, without a check. A text that is no duration is therefore
// accepted here and turns to zero in the cast.
DESCRIBE(TimeSpanBinding) {
    type.Field("Value", &TimeSpanBinding::Value).Text(&TimeSpanBinding::Value, [](const std::string& text) {
        return TimeSpanBinding{text};
    });
}

DESCRIBE(NotificationBinding, "Fernhollow.NotificationBinding") {
    type.Text(&NotificationBinding::ToString, &BindingNamed<LocalNotificationBase>).StoredAsText();
}

// The same reader with the other base class: a name that is valid for a notification is refused
// here unless it is a condition too.
DESCRIBE(ConditionBinding, "Fernhollow.ConditionBinding") {
    type.Text(&ConditionBinding::ToString, &BindingNamed<LocalNotificationConditionBase>).StoredAsText();
}

DESCRIBE(AndroidChannelParams) {
    type.Field("ID", &AndroidChannelParams::ID)
        .Field("KeyName", &AndroidChannelParams::KeyName)
        .Field("KeyDescription", &AndroidChannelParams::KeyDescription)
        .Field("Importance", &AndroidChannelParams::Importance);
}

DESCRIBE(ConditionsParams) {
    type.Field("ConditionClass", &ConditionsParams::ConditionClass).Field("Argument", &ConditionsParams::Argument);
}

DESCRIBE(NotificationParams) {
    type.Field("ID", &NotificationParams::ID)
        .Field("Enabled", &NotificationParams::Enabled)
        .Field("KeyTitle", &NotificationParams::KeyTitle)
        .Field("KeySubTitle", &NotificationParams::KeySubTitle)
        .Field("KeyText", &NotificationParams::KeyText)
        .Field("KeyRandomText", &NotificationParams::KeyRandomText)
        .Field("AndroidSmallIcon", &NotificationParams::AndroidSmallIcon)
        .Field("AndroidLargeIcon", &NotificationParams::AndroidLargeIcon)
        .Field("AndroidLargeIconRandom", &NotificationParams::AndroidLargeIconRandom)
        .Field("Location", &NotificationParams::Location)
        .Field("AndroidChannelID", &NotificationParams::AndroidChannelID)
        .Field("NotificationClass", &NotificationParams::NotificationClass)
        .Field("Argument", &NotificationParams::Argument)
        .Field("Conditions", &NotificationParams::Conditions)
        .Field("TimeOffset", &NotificationParams::TimeOffset);
}

DESCRIBE(NotificationsParams) {
    type.Field("Enabled", &NotificationsParams::Enabled)
        .Field("DebugLog", &NotificationsParams::DebugLog)
        .Field("DebugAll", &NotificationsParams::DebugAll)
        .Field("DnDStart", &NotificationsParams::DnDStart)
        .Field("DnDEnd", &NotificationsParams::DnDEnd)
        .Field("TimeBetweenNotifications", &NotificationsParams::TimeBetweenNotifications)
        .Field("AndroidDefaultSmallIcon", &NotificationsParams::AndroidDefaultSmallIcon)
        .Field("AndroidChannels", &NotificationsParams::AndroidChannels)
        .Field("Notifications", &NotificationsParams::Notifications);
}

}  // namespace Fernhollow
