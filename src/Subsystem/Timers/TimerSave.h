#pragma once

#include <cstdint>

#include "Engine/System/Time/DateTime.h"

namespace Fernhollow {

enum class TimerState { Active, Paused, ServerActive };
enum class TimerPhase { WaitingToStart, Ticking, Completed };

/// The whole state of a `Timer`, for its owner's save record.
struct TimerSave {
    TimerState state = TimerState::Active;
    TimerPhase phase = TimerPhase::WaitingToStart;
    /// The laps to run after this one; negative for endless.
    int64_t loops = 0;
    int64_t durationTicks = 0;
    /// While active, the UTC start of this lap; otherwise how much of it has elapsed.
    int64_t valueTicks = 0;
    /// Whether catching up reports every lap that ended, or only the first.
    bool multiElapse = false;

    /// A timer that has nothing left to do.
    static constexpr TimerSave Empty() { return {TimerState::Paused, TimerPhase::Completed, 0, 0, 0, true}; }
    void Reset() { *this = Empty(); }

    DateTime StartTime() const { return {valueTicks}; }
    void SetStartTime(DateTime time) { valueTicks = time.Ticks; }
    int64_t ElapsedTicks() const { return valueTicks; }

    bool operator==(const TimerSave&) const = default;
};

}  // namespace Fernhollow
