/*
 * Passes the inner timer's ticks and changes on as the model's own OnChange, and formats the time
 * left, leaving out days and hours that are zero.
 */
#include "Subsystem/Popup/Countdown/TimerModel.h"

#include <fmt/format.h>

namespace Fernhollow {

std::string TimerModel::TicksToString(int64_t ticks) {
    // A negative time is shown as "00:00".
    const TimeSpan span{std::max<int64_t>(ticks, 0)};
    const std::string minutes = fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
    if (span.Days() > 0) return fmt::format("{}.{:02}:{}", span.Days(), span.Hours(), minutes);
    return span.Hours() > 0 ? fmt::format("{:02}:{}", span.Hours(), minutes) : minutes;
}

TimerModel::TimerModel() {
    _timer->OnTick.Add(this, [this] { OnChange(); });
    _timer->OnChanged.Add(this, [this] { OnChange(); });
}

void TimerModel::StopTimer() {
    _timer->Stop(false);
    OnChange();
}

}  // namespace Fernhollow
