#pragma once

#include "Subsystem/Popup/Countdown/ITimerModel.h"
#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

/// Follows a saved timer with one of its own, and tells the time that is left as a clock would.
class TimerModel final : public ITimerModel, public virtual IDisposable {
public:
    /// "01:30", "01:02:03" or "1.02:03:04".
    static std::string TicksToString(int64_t ticks);

    TimerModel();

    void StartTimer(const TimerSave& save) { _timer->Load(save); }
    void StopTimer();
    bool IsActive() const override { return !_timer->IsComplete() && !_timer->IsPaused(); }
    /// Zero unless it is active.
    std::string Time() const override { return TicksToString(IsActive() ? _timer->RemainsTicks() : 0); }
    void Dispose() override { _timer->Dispose(); }

private:
    Ref<Timer> _timer = New<Timer>();
};

}  // namespace Fernhollow
