/*
 * Builds a localized duration by joining one part per unit, each either shown whole or left out.
 */
#include "Subsystem/Timers/TimerFormat.h"

#include "Engine/System/Time/TimeSpan.h"
#include "Subsystem/Localize/LocalizationExtensions.h"

namespace Fernhollow::TimerFormat {
namespace {

std::string Part(const char* term, int amount, bool isShown) {
    return isShown ? GetLocalizedFormat(term, amount) + " " : "";
}

}  // namespace

std::string GetCurrentFormat(int seconds) {
    const TimeSpan span{seconds * TimeSpan::TicksPerSecond};
    // Zero seconds appear whenever the minutes are zero, so the text always holds a number: 0
    // gives 0s, 120 only 2m, and 3600 gives 1h 0m 0s.
    return Part("timer/format/days", span.Days(), span.Days() > 0) + " " +
           Part("timer/format/hours", span.Hours(), span.Hours() > 0 || span.Days() > 0) +
           Part("timer/format/minutes", span.Minutes(), span.Minutes() > 0 || span.Hours() > 0) +
           Part("timer/format/seconds", span.Seconds(), span.Seconds() > 0 || span.Minutes() == 0);
}

}  // namespace Fernhollow::TimerFormat
