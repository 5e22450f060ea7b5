/*
 * Runs one timer at a time and replaces it each time it elapses, which makes the event daily.
 */
#include "Core/Bank/Timing/DailyTimer.h"

#include "Core/Bank/Timing/RestoredTimer.h"

namespace Fernhollow {

void DailyTimer::Start(const std::optional<TimerSave>& save) {
    // Stops the previous timer, which could otherwise fire beside the new one.
    Dispose();
    _timer = RestoreTimer(save);
    if (!_timer) _timer = New<Timer>(_time.SecondsUntilNext(), 1, true, false);
    _timer->OnElapsed.Add(this, &DailyTimer::HandleElapsed);
    _timer->OnLapMoved.Add(this, [this] { OnLapMoved(); });
}

std::optional<TimerSave> DailyTimer::Save() const {
    return _timer ? std::optional(_timer->Save()) : std::nullopt;
}

void DailyTimer::Dispose() {
    if (_timer) _timer->Dispose();
}

void DailyTimer::HandleElapsed() {
    // Restarted first, so a listener that calls `Save` stores the new timer.
    Start();
    OnElapsed();
}

}  // namespace Fernhollow
