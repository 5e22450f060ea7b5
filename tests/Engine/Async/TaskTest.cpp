/*
 * Checks the order in which coroutines run, stop and pass on results. The steps of Worker write to
 * a log, so each test compares the whole sequence. Routines wait for frames or seconds and can be
 * stopped, while tasks carry a value or an error to whoever awaits them. Both belong to the worker
 * that started them and end with it.
 */
#include "Engine/Async/Task.h"
#include "Engine/System/Time/Time.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;

struct Worker final : virtual Object {
    // The parameter lives in the coroutine's frame, so the tool is held until that frame is
    // destroyed, even while the routine only waits.
    Routine Count(Ref<Object> tool) {
        log.push_back("began");
        co_await NextFrame();
        log.push_back("next frame");
        co_await Rest();
        log.push_back(tool ? "done with tool" : "done");
    }

    Routine Rest() {
        co_await Seconds(1);
        log.push_back("rested");
    }

    Task<int> Fetch(int milliseconds) {
        co_await Milliseconds(milliseconds);
        // An odd delay is the way to ask for a failure: 101 throws and 100 returns 100.
        if (milliseconds % 2) throw std::runtime_error("odd");
        co_return milliseconds;
    }

    Task<> Report(Task<int> task) {
        try {
            log.push_back(std::to_string(co_await task));
        } catch (const std::exception& error) {
            log.push_back(error.what());
        }
    }

    Routine StopSelf() {
        co_await NextFixedUpdate();
        // The running step is not cut off. The routine ends at its next wait, so the line after
        // this one is logged and "never" is not.
        StopAllRoutines(*this);
        log.push_back("finishes its step");
        co_await NextFrame();
        log.push_back("never");
    }

    std::vector<std::string> log;
};

struct Async : EngineTest {
    ~Async() override { worker = nullptr; }
    Ref<Worker> worker = New<Worker>();
};

TEST_F(Async, TheFirstStepRunsAtOnceAndWaitsFollowTheirClocks) {
    const Routine routine = worker->Count(nullptr);
    EXPECT_THAT(worker->log, ElementsAre("began"));
    // With the scale at 0 frames still come and milliseconds still pass, but Seconds stands still,
    // so Rest is stuck until the scale returns to 1.
    Time::SetScale(0);
    worker->Report(worker->Fetch(500));
    RunFor(2);
    EXPECT_THAT(worker->log, ElementsAre("began", "next frame", "500"));

    Time::SetScale(1);
    RunFor(1.1f);
    EXPECT_THAT(worker->log, ElementsAre("began", "next frame", "500", "rested", "done"));
    EXPECT_TRUE(routine.IsDone());
}

TEST_F(Async, ACoroutineEndsWithItsOwnerAndLetsGoOfWhatItHeld) {
    const Weak<Worker> tool = New<Worker>();
    const Routine routine = worker->Count(tool);
    const auto other = New<Worker>();
    // The waiter belongs to another worker but awaits a task of the first one. When that task's
    // owner goes, the waiter ends as well, without a result and without logging anything.
    const Task<> waiter = other->Report(worker->Fetch(100));
    Frames(2);
    ASSERT_TRUE(tool);

    worker = nullptr;
    RunFor(2);
    EXPECT_TRUE(routine.IsDone());
    EXPECT_TRUE(waiter.IsDone());
    EXPECT_THAT(other->log, ElementsAre());
    // Only the coroutine was keeping the tool, so its end shows that the frame was destroyed.
    EXPECT_FALSE(tool);
}

TEST_F(Async, StoppingARoutineStopsTheOneItAwaitsButNoTask) {
    const Routine routine = worker->Count(nullptr);
    Frames(2);
    // At this point Count is waiting inside Rest, so stopping it has to stop Rest too: neither
    // "rested" nor "done" is logged.
    routine.Stop();
    RunFor(2);
    worker->Report(worker->Fetch(100));
    // StopSelf stops the worker's routines while the fetch is under way, yet "100" still arrives
    // because that is a task.
    worker->StopSelf();
    RunFor(1);
    EXPECT_THAT(worker->log, ElementsAre("began", "next frame", "finishes its step", "100"));
}

TEST_F(Async, AFaultReachesTheWaiterOrElseTheLog) {
    worker->Report(worker->Fetch(101));
    RunFor(1);
    EXPECT_THAT(worker->log, ElementsAre("odd"));
    EXPECT_THAT(TakeErrors(), ElementsAre());

    // Nobody awaits this task, so its error goes to the log.
    worker->Fetch(101);
    RunFor(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("odd"));
}

TEST_F(Async, WaitsForAllAnyAndCallbacks) {
    const TaskSource<int> source;
    const std::vector<AsyncHandle> tasks{worker->Fetch(400), worker->Fetch(200), source.GetTask()};
    const Task<> all = WhenAll(tasks);
    // WhenAny gives the index of the first task to finish: the one of 200 milliseconds, at index
    // 1.
    worker->Report(WhenAny(tasks));
    worker->Report(source.GetTask());
    RunFor(1);
    EXPECT_TRUE(all.IsRunning());

    // Those who wait continue inside this call, so the checks below need no frame in between.
    source.SetResult(7);
    EXPECT_TRUE(all.IsDone());
    EXPECT_THAT(worker->log, ElementsAre("1", "7"));
}

}  // namespace
}  // namespace Fernhollow
