#include "Core/Bank/Timing/ClockTime.h"

#include <cmath>

#include "Engine/Reflection/Describe.h"
#include "Engine/System/Time/Clock.h"

namespace Fernhollow {

float ClockTime::SecondsUntilNext() const {
    TimeSpan span = TimeSpan::FromSeconds(hours * 3600 + minutes * 60 + seconds) - Clock::LocalNow().TimeOfDay();
    if (span.Ticks <= 0) span = span + TimeSpan::FromDays(1);
    // Rounded up: a timer that ended a moment early would be followed by another for the same day.
    return static_cast<float>(std::ceil(span.TotalSeconds()));
}

DESCRIBE(ClockTime) {
    type.Field("hours", &ClockTime::hours).Field("minutes", &ClockTime::minutes).Field("seconds", &ClockTime::seconds);
}

}  // namespace Fernhollow
