#pragma once

#include <optional>

#include "Core/Bank/Timing/ClockTime.h"
#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

/// Fires every day at a local clock time, and once on the first frame for all the days that the game was closed.
class DailyTimer final : public IDisposable {
public:
    explicit DailyTimer(const ClockTime& time) : _time(time) {}

    /// Goes on from the saved state, or else waits for the next occurrence.
    void Start(const std::optional<TimerSave>& save = std::nullopt);
    /// Nothing until it has been started.
    std::optional<TimerSave> Save() const;
    void Dispose() override;

    Event<> OnElapsed;
    /// The lap has been moved to the present, as the clock was set back; the owner must store it.
    Event<> OnLapMoved;

private:
    void HandleElapsed();

    ClockTime _time;
    Ref<Timer> _timer;
};

}  // namespace Fernhollow
