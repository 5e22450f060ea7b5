/*
 * Drives timers with a clock that the tests move by hand. Watched turns the events into letters in
 * one string, which shows both what fired and in which order. FrameAfter jumps the clock before it
 * runs frames, so a timer has to catch up on all the missed time at once. Load and Save give the
 * tests access to the stored form, including values that no running timer would produce.
 */
#include "Engine/System/Time/Clock.h"
#include "Subsystem/Timers/Timer.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

constexpr int64_t Second = TimeSpan::TicksPerSecond;

struct TimerTest : EngineTest {
    /// Notes Start, Elapsed, Complete, Pause and a Moved lap as capitals, and each change as a dot.
    Ref<Timer> Watched(Ref<Timer> timer) {
        timer->OnStart.Add(this, [this] { heard += 'S'; });
        timer->OnElapsed.Add(this, [this] { heard += 'E'; });
        timer->OnComplete.Add(this, [this] { heard += 'C'; });
        timer->OnPause.Add(this, [this] { heard += 'P'; });
        timer->OnChanged.Add(this, [this] { heard += '.'; });
        timer->OnLapMoved.Add(this, [this] { heard += 'M'; });
        return timer;
    }

    void FrameAfter(double seconds) {
        Clock::Advance(TimeSpan::FromSeconds(seconds));
        Frames();
    }

    std::string heard;
};

TEST_F(TimerTest, CatchesUpOnItsOriginalSchedule) {
    // 35 s pass on a lap of 10. Two loops mean three laps, which end at 10, 20 and 30, so the last
    // began at 20; an endless timer is by then in the lap begun at 30. Without multiElapse the
    // missed laps share one E.
    const std::tuple<int64_t, bool, const char*, int> cases[] = {
        {0, true, "S.EC.", 0}, {2, true, "S.E.E.EC.", 20}, {2, false, "S.E..C.", 20}, {-1, true, "S.E.E.E.", 30}};
    for (const auto& [loops, multiElapse, events, lapStart] : cases) {
        heard.clear();
        const DateTime start = Clock::UtcNow();
        const auto timer = Watched(New<Timer>(10.0f, loops, true, multiElapse));
        FrameAfter(35);
        EXPECT_EQ(heard, events);
        // A lap starts where the schedule puts it, at 20 or 30, and not at the late frame that
        // noticed it.
        EXPECT_EQ(timer->StartTime(), start.AddSeconds(lapStart));
    }
}

TEST_F(TimerTest, PausingHoldsTheTimeAndSuspendingOnlyTheEvents) {
    const auto timer = Watched(New<Timer>(60.0f, 0, true, false));
    Frames();
    // The frames above have already used a little time, so only the rest is added to reach exactly
    // 30 s.
    Clock::Advance(TimeSpan{30 * Second - timer->ElapsedTicks()});
    EXPECT_EQ(timer->ToString(), "[Timer 30.00s (50.0%), Active, Ticking]");
    timer->Pause();
    // Resume belongs to Suspend and does not end a pause, so the 1000 s below cost the timer
    // nothing.
    timer->Resume();
    FrameAfter(1000);
    timer->Unpause();
    EXPECT_EQ(timer->Remains(), 30);

    timer->Suspend();
    // Time runs on while suspended: 30 s left less 35 gives -5 s, but no event is heard until the
    // timer is resumed and a frame has run.
    FrameAfter(35);
    EXPECT_EQ(timer->GetCountDown(), "-5s");
    EXPECT_EQ(heard, "S.P.P.");
    timer->Resume();
    Frames();
    EXPECT_TRUE(timer->IsComplete());
}

TEST_F(TimerTest, AStoredServerStateRunsOnAndAStopDoesNotComplete) {
    const auto timer = Watched(New<Timer>());
    // In this state the 20 s is the time already elapsed, not the moment of a start as in an
    // active timer.
    timer->Load({TimerState::ServerActive, TimerPhase::Ticking, 0, 60 * Second, 20 * Second, false});
    EXPECT_TRUE(timer->IsActive());
    EXPECT_EQ(timer->Elapsed(), 20);
    timer->Stop(true);
    // Goes well past the 60 s duration; a stopped timer must not elapse any more.
    FrameAfter(100);
    EXPECT_EQ(heard, "P..C.");
    EXPECT_EQ(timer->Phase(), TimerPhase::WaitingToStart);
}

TEST_F(TimerTest, LivesWithoutAnOwnerJustAsLongAsItRuns) {
    // The strong reference dies with this statement, so from here on the test itself does not keep
    // the timer alive.
    const Weak<Timer> timer = Watched(New<Timer>(10.0f, 0, true, false));
    FrameAfter(1);
    FrameAfter(10);
    EXPECT_EQ(heard, "S.EC.");
    EXPECT_FALSE(timer);
}

TEST_F(TimerTest, AClockSetBackStartsTheLapAgainButLeavesAStartAheadAlone) {
    for (const double back : {60.0, 86'400.0, 365 * 86'400.0}) {
        SCOPED_TRACE(back);
        heard.clear();
        const auto ticking = Watched(New<Timer>(3600.0f, 1, true, false));
        // Starts ten times as far ahead as the clock is set back, so it is still waiting after
        // each jump.
        const Ref<Timer> waiting = New<Timer>(Clock::UtcNow().AddSeconds(10 * back), 3600.0f, 0, true, false);
        FrameAfter(30);
        const DateTime waitingStart = waiting->StartTime();

        FrameAfter(-back);
        EXPECT_EQ(heard, "S..M");
        EXPECT_EQ(ticking->Save().valueTicks, Clock::UtcNow().Ticks);
        // The lap begins afresh, but an hour given as a float is 2048 ticks short of
        // 36,000,000,000, so the cut reading is one second less.
        EXPECT_EQ(ticking->GetCountDown(), "59m 59s");
        EXPECT_EQ(waiting->StartTime(), waitingStart);
        EXPECT_EQ(waiting->Phase(), TimerPhase::WaitingToStart);

        FrameAfter(3600);
        EXPECT_EQ(heard, "S..ME.");
        ticking->Dispose();
        waiting->Dispose();
    }
}

TEST_F(TimerTest, DamagedRecordsCannotFreezeAFrame) {
    constexpr int64_t Most = std::numeric_limits<int64_t>::max();
    // Loads a record with endless loops and counts the laps heard in two frames.
    const auto lapsInTwoFrames = [this](int64_t duration, int64_t start, bool multiElapse) {
        heard.clear();
        const auto timer = Watched(New<Timer>());
        timer->Load({TimerState::Active, TimerPhase::Ticking, -1, duration, start, multiElapse});
        Frames(2);
        timer->Dispose();
        return std::ranges::count(heard, 'E');
    };
    // A duration of zero or less gives one lap a frame, and a start in the far future none. A
    // start at tick 0 leaves an immense number of laps to catch up on, which is held to 10,000
    // over the two frames.
    EXPECT_EQ(lapsInTwoFrames(0, 0, true), 2);
    EXPECT_EQ(lapsInTwoFrames(-Most, -Most, true), 2);
    EXPECT_EQ(lapsInTwoFrames(Most, Most, true), 0);
    EXPECT_EQ(lapsInTwoFrames(120 * Second, 0, true), 10'000);
    EXPECT_EQ(lapsInTwoFrames(120 * Second, 0, false), 1);
}

TEST_F(TimerTest, RoundsAndPrintsDurations) {
    // The ticks are rounded to what a float can hold, in steps of 4096 at this size and of 65,536
    // for the day below, which comes out 16,384 ticks too long.
    EXPECT_EQ(New<Timer>(3600.0f, 0, false, false)->DurationTicks(), 35'999'997'952);
    EXPECT_EQ(New<Timer>(86400.0f, 0, false, false)->DurationTicks(), 864'000'016'384);
    // Only the two largest units are printed: 90061 s is 1d 1h 1m 1s and reads 1d 1h. A zero in
    // second place stays, as in 1h 0m.
    for (const auto& [seconds, text] : {std::pair{90061, "1d 1h"}, {3600, "1h 0m"}, {61, "1m 1s"}, {5, "5s"}}) {
        EXPECT_EQ(Timer::TicksToString(seconds * Second), text);
    }
}

}  // namespace
}  // namespace Fernhollow
