#pragma once

#include <cstdint>
#include <string>

#include "Engine/Object/Event.h"
#include "Engine/Object/IDisposable.h"
#include "Engine/Object/Ref.h"
#include "Subsystem/Timers/TimerSave.h"

namespace Fernhollow {

/// A countdown of one or more laps on the UTC clock, so it runs on while the game is closed; the first frame after
/// `Load` catches up. A lap that would start after now, as the clock has been set back, starts now instead. Make it
/// with `New`. A running timer lives on without an owner until it completes or is disposed.
class Timer final : public IDisposable {
public:
    /// Paused, with no duration.
    Timer() = default;
    Timer(float duration, int64_t loops, bool start, bool multiElapse);
    Timer(DateTime startTime, float duration, int64_t loops, bool start, bool multiElapse);

    /// `loops` counts the laps after the first, and is negative for endless. The start time may lie ahead.
    void Init(float duration, int64_t loops, bool start, bool multiElapse);
    void Init(DateTime startTime, float duration, int64_t loops, bool start, bool multiElapse);

    /// Begins a lap now.
    void Start();
    /// Goes back to waiting with nothing elapsed. It does not count as complete, even when the event is sent.
    void Stop(bool sendCompleteEvent);
    void Pause();
    void Unpause();
    /// The time runs on, but nothing is raised until `Resume`.
    void Suspend();
    void Resume();
    /// Suspends it and drops all listeners. It can still be read.
    void Dispose() override;

    TimerSave Save() const { return _save; }
    void Load(const TimerSave& save);

    /// The event hub calls these two while the timer runs.
    void Tick();
    void SecondTick();

    TimerState State() const { return _save.state; }
    TimerPhase Phase() const { return _save.phase; }
    int64_t Loops() const { return _save.loops; }
    bool IsActive() const { return State() == TimerState::Active; }
    bool IsPaused() const { return State() == TimerState::Paused; }
    bool IsComplete() const { return Phase() == TimerPhase::Completed; }

    /// These are all about the current lap, and are not clamped to it.
    DateTime StartTime() const;
    DateTime EndTime() const { return StartTime() + TimeSpan{DurationTicks()}; }
    int64_t DurationTicks() const { return _save.durationTicks; }
    int64_t ElapsedTicks() const;
    int64_t RemainsTicks() const { return (TimeSpan{DurationTicks()} - TimeSpan{ElapsedTicks()}).Ticks; }
    float Duration() const { return ToSeconds(DurationTicks()); }
    float Elapsed() const { return ToSeconds(ElapsedTicks()); }
    float Remains() const { return ToSeconds(RemainsTicks()); }
    float Progress() const;

    /// The two largest units: "1d 1h", "1m 1s", "5s".
    static std::string TicksToString(int64_t ticks);
    std::string GetCountUp() const { return TicksToString(ElapsedTicks()); }
    std::string GetCountDown() const { return TicksToString(RemainsTicks()); }
    std::string ToString() const;

    /// Whenever `Save` would give something new.
    Event<> OnChanged;
    /// The clock was set back, and the lap now starts at the present. This is the one change that the timer makes of
    /// itself which an owner must store: loaded again, the old start would be moved again.
    Event<> OnLapMoved;
    /// In the first frame after the start time.
    Event<> OnStart;
    /// Once a second while it is ticking.
    Event<> OnTick;
    /// True for pausing, false for going on.
    Event<bool> OnPause;
    /// A lap has ended.
    Event<> OnElapsed;
    /// The last lap has ended.
    Event<> OnComplete;

private:
    static float ToSeconds(int64_t ticks) { return static_cast<float>(TimeSpan{ticks}.TotalSeconds()); }

    void CatchUp(DateTime now);
    void StartLapAt(DateTime now);
    void EndLap();

    TimerSave _save{.state = TimerState::Paused};
    bool _isSubscribed = false;
    /// Set while a catch-up that has already reported its first lap goes on into another frame.
    bool _isCatchingUp = false;
};

}  // namespace Fernhollow
