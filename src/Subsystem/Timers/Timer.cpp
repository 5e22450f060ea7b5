/*
 * Runs a timer from one saved record, whose value is a start time while active and an elapsed
 * count while paused. Init and Start build a record and pass it to Load, which subscribes a
 * running timer to the frame and second events. Each frame, Tick moves it from waiting to ticking
 * and then ends every lap that is over. Time comes from comparing clock readings, not from adding
 * up frames, so missed frames lose nothing.
 */
#include "Subsystem/Timers/Timer.h"

#include <fmt/format.h>

#include "Architecture/Events/EngineEventProvider.h"
#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Time/Clock.h"

namespace Fernhollow {
namespace {

/// A damaged start time can be millions of laps ago; the rest wait for the next frame.
constexpr int MostLapsInAFrame = 5000;

/// In single precision, because saved timers hold exactly these counts.
int64_t ToTicks(float seconds) {
    // Just inside the range of int64_t, since converting a float beyond it is undefined. An
    // infinite duration becomes this many ticks.
    constexpr float Longest = 9e18f;
    const float ticks = seconds * static_cast<float>(TimeSpan::TicksPerSecond);
    return std::isnan(ticks) ? 0 : static_cast<int64_t>(std::clamp(ticks, -Longest, Longest));
}

}  // namespace

Timer::Timer(float duration, int64_t loops, bool start, bool multiElapse) {
    Init(duration, loops, start, multiElapse);
}

Timer::Timer(DateTime startTime, float duration, int64_t loops, bool start, bool multiElapse) {
    Init(startTime, duration, loops, start, multiElapse);
}

void Timer::Init(float duration, int64_t loops, bool start, bool multiElapse) {
    Init(Clock::UtcNow(), duration, loops, start, multiElapse);
}

void Timer::Init(DateTime startTime, float duration, int64_t loops, bool start, bool multiElapse) {
    Load({.state = start ? TimerState::Active : TimerState::Paused,
          .phase = TimerPhase::WaitingToStart,
          .loops = loops,
          .durationTicks = ToTicks(duration),
          .valueTicks = start ? startTime.Ticks : 0,
          .multiElapse = multiElapse});
}

// Takes the laps still left, not the original count: a timer made with 2 further laps that has
// completed runs just one lap when started again.
void Timer::Start() {
    Load({TimerState::Active, TimerPhase::WaitingToStart, Loops(), DurationTicks(), Clock::UtcNow().Ticks,
          _save.multiElapse});
}

void Timer::Stop(bool sendCompleteEvent) {
    _save.valueTicks = 0;
    _save.state = TimerState::Paused;
    _save.phase = TimerPhase::WaitingToStart;
    Suspend();
    if (sendCompleteEvent) OnComplete();
    OnChanged();
}

void Timer::Pause() {
    if (!IsActive()) return;
    // Must be read before the state changes, because ElapsedTicks depends on it. Started at 100
    // and paused at 130, the value becomes 30.
    _save.valueTicks = ElapsedTicks();
    _save.state = TimerState::Paused;
    Suspend();
    OnPause(true);
    OnChanged();
}

void Timer::Unpause() {
    if (!IsPaused()) return;
    // Also read before the state changes: with 30 elapsed and the clock at 200, the lap's start
    // becomes 170.
    _save.SetStartTime(StartTime());
    _save.state = TimerState::Active;
    Resume();
    OnPause(false);
    OnChanged();
}

void Timer::Suspend() {
    if (!std::exchange(_isSubscribed, false)) return;
    EngineEventProvider::OnUpdate().RemoveAll(this);
    EngineEventProvider::OnSecondTick().RemoveAll(this);
}

void Timer::Resume() {
    // Drops earlier subscriptions, so resuming twice does not tick twice.
    Suspend();
    _isSubscribed = true;
    // It is this listener that keeps a running timer alive.
    EngineEventProvider::OnUpdate().Add(this, [self = Ref<Timer>(this)] { self->Tick(); });
    EngineEventProvider::OnSecondTick().Add(this, &Timer::SecondTick);
}

void Timer::Dispose() {
    Suspend();
    for (Event<>* event : {&OnChanged, &OnLapMoved, &OnStart, &OnTick, &OnElapsed, &OnComplete}) event->Clear();
    OnPause.Clear();
}

void Timer::Load(const TimerSave& save) {
    _save = save;
    _isCatchingUp = false;
    if (IsActive()) Resume();
    if (State() == TimerState::ServerActive) {
        // The value is an elapsed count here. Passing through Paused lets Unpause turn it into a
        // start time and subscribe.
        _save.state = TimerState::Paused;
        Unpause();
    }
    OnChanged();
}

void Timer::Tick() {
    if (!IsActive()) return;
    const DateTime now = Clock::UtcNow();
    if (Phase() == TimerPhase::WaitingToStart && StartTime() < now) {
        _save.phase = TimerPhase::Ticking;
        OnStart();
        OnChanged();
    }
    // A listener of OnStart may have stopped the timer. This also lets a start that lies ahead
    // wait, while the next line treats one during ticking as a clock set back.
    if (Phase() != TimerPhase::Ticking) return;
    if (StartTime() > now) return StartLapAt(now);
    CatchUp(now);
}

void Timer::SecondTick() {
    if (Phase() == TimerPhase::Ticking) OnTick();
}

// Ends laps until the current one reaches past `now`. With laps of 60, a start at 0, 2 further
// laps and `now` at 200, laps end at 60, 120 and 180 and the timer completes. OnElapsed is raised
// three times with multiElapse, otherwise once.
void Timer::CatchUp(DateTime now) {
    bool reports = !std::exchange(_isCatchingUp, false) || _save.multiElapse;
    // The state is tested on each pass because listeners can pause or stop the timer.
    for (int laps = 0; IsActive() && !IsComplete() && EndTime() < now; ++laps) {
        if (laps == MostLapsInAFrame) {
            _isCatchingUp = true;
            return;
        }
        if (reports) OnElapsed();
        reports = _save.multiElapse;
        EndLap();
        // Endless laps that take no time would never catch up.
        if (Loops() < 0 && DurationTicks() <= 0) return;
    }
}

/// The clock was set back. Counting from the lap's start would make the lap last the time set back on top of its
/// duration: energy that does not come back for a day, a shop that waits a month.
void Timer::StartLapAt(DateTime now) {
    Log::Warning("Timer the clock is {0} behind the start of a lap, which starts again now",
                 TicksToString((StartTime() - now).Ticks));
    _save.SetStartTime(now);
    _isCatchingUp = false;
    OnChanged();
    OnLapMoved();
}

void Timer::EndLap() {
    if (Loops() == 0) {
        // Only the phase changes; the state stays active, so the elapsed time goes on growing.
        _save.phase = TimerPhase::Completed;
        Suspend();
        // Raised before OnChanged, on which an owner such as GlobalTimersManager may dispose the
        // timer and clear its listeners.
        OnComplete();
    } else {
        if (Loops() > 0) --_save.loops;
        // Counts from the old start and not from now, so a late frame does not delay later laps.
        _save.valueTicks = (TimeSpan{_save.valueTicks} + TimeSpan{DurationTicks()}).Ticks;
    }
    OnChanged();
}

DateTime Timer::StartTime() const {
    // A paused timer has no fixed start; it moves along with the clock, keeping the elapsed time
    // constant.
    return IsActive() ? _save.StartTime() : Clock::UtcNow() - TimeSpan{_save.ElapsedTicks()};
}

int64_t Timer::ElapsedTicks() const {
    return IsActive() ? (Clock::UtcNow() - _save.StartTime()).Ticks : _save.ElapsedTicks();
}

float Timer::Progress() const {
    return static_cast<float>(static_cast<double>(ElapsedTicks()) / static_cast<double>(DurationTicks()));
}

std::string Timer::TicksToString(int64_t ticks) {
    // Smaller units are dropped, not rounded: 3605 seconds give "1h 0m".
    const TimeSpan span{ticks};
    if (span.Days() > 0) return fmt::format("{}d {}h", span.Days(), span.Hours());
    if (span.Hours() > 0) return fmt::format("{}h {}m", span.Hours(), span.Minutes());
    if (span.Minutes() > 0) return fmt::format("{}m {}s", span.Minutes(), span.Seconds());
    return fmt::format("{}s", span.Seconds());
}

std::string Timer::ToString() const {
    return fmt::format("[Timer {:.2f}s ({:.1f}%), {}, {}]", Elapsed(), Progress() * 100, NameOf(State()),
                       NameOf(Phase()));
}

DESCRIBE(Timer) {
    type.Text(&Timer::ToString)
        .Property("IsActive", &Timer::IsActive)
        .Property("IsPaused", &Timer::IsPaused)
        .Property("IsComplete", &Timer::IsComplete)
        .Property("Duration", &Timer::Duration)
        .Property("Elapsed", &Timer::Elapsed)
        .Property("Remains", &Timer::Remains)
        .Property("Progress", &Timer::Progress)
        .Method("GetCountUp", &Timer::GetCountUp)
        .Method("GetCountDown", &Timer::GetCountDown);
}

}  // namespace Fernhollow
