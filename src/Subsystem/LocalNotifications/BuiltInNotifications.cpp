/*
 * Works out base times from the local clock, to which `LocalNotificationBase` adds the
 * definition's offset, and checks the day of the week for a condition.
 */
#include "Subsystem/LocalNotifications/BuiltInNotifications.h"

#include "Engine/Object/Console.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Reflection/WholeNumber.h"
#include "Engine/System/Time/Clock.h"

namespace Fernhollow {

namespace {

constexpr std::string_view DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr int Monday = 1;

}  // namespace

std::optional<DateTime> AfterBackground::CalculateTime() const {
    return Clock::LocalNow();
}

std::optional<DateTime> FixedTime::CalculateTime() const {
    const DateTime now = Clock::LocalNow();
    // With an offset of 18 hours, 17:00 gives today's midnight and 19:00 gives tomorrow's. The
    // offset is used here only to choose the day.
    const bool isOverForToday = now.Date() + static_cast<TimeSpan>(notificationParams->TimeOffset) < now;
    return isOverForToday ? now.Date() + TimeSpan::FromDays(1) : now.Date();
}

void DayOfWeek::SetArgument(const std::string& text) {
    LocalNotificationConditionBase::SetArgument(text);
    const std::optional<int> day = Contains(DayNames, text) ? IndexOf(DayNames, text) : TryParseInt(text);
    if (!day) Console::Error(fmt::format("Can't parse DayOfWeek from {0} Use Monday as default", text));
    dayOfWeek = day.value_or(Monday);
}

// Whole days since tick 0, plus 1, modulo 7 give the index: day 0 gives 1, Monday, and day 6 gives
// 0, Sunday.
bool DayOfWeek::CheckCondition() const {
    // The calendar began on a Monday.
    return (Clock::LocalNow().Ticks / TimeSpan::TicksPerDay + Monday) % CountOf(DayNames) == dayOfWeek;
}

DESCRIBE(AfterBackground) {}
DESCRIBE(FixedTime) {}
DESCRIBE(DayOfWeek) {}
DESCRIBE(AlwaysTrue) {}

}  // namespace Fernhollow
