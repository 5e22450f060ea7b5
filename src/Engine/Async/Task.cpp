/*
 * Builds the combined and delayed tasks from co_await and TaskSource. The tasks in a list are
 * already running when they get here, so these functions only observe their ends.
 */
#include "Engine/Async/Task.h"

#include "Engine/Async/Scheduler.h"

namespace Fernhollow::Engine {
namespace {

/// Awaits a task's end without taking its fault.
struct Ended : AsyncHandle {
    explicit Ended(const AsyncHandle& task) : AsyncHandle(task) {}
    // Without the base's Rethrow the fault stays unhandled, and is still reported if nobody else
    // takes it.
    void await_resume() const {}
};

Task<> ReportEnd(AsyncHandle task, int index, TaskSource<int> first) {
    co_await Ended(task);
    first.SetResult(index);
}

}  // namespace

void StopAllRoutines(const Object& owner) {
    Scheduler::Current().StopRoutinesOf(owner);
}

Task<> WhenAll(std::vector<AsyncHandle> tasks) {
    std::exception_ptr firstFault;
    // Awaiting in list order delays nothing. If the second task faults before the first does, the
    // first one's fault is still the one thrown.
    for (const AsyncHandle& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstFault) firstFault = std::current_exception();
        }
    }
    if (firstFault) std::rethrow_exception(firstFault);
}

Task<int> WhenAny(std::vector<AsyncHandle> tasks) {
    const TaskSource<int> first;
    // A task that has already ended sets the result inside this call, which ends the loop. An
    // empty list gives a task that never ends.
    for (size_t i = 0; i < tasks.size() && first.GetTask().IsRunning(); ++i) {
        ReportEnd(tasks[i], static_cast<int>(i), first);
    }
    return first.GetTask();
}

Task<> Post(const Object&, std::function<void()> action) {
    co_await NextFrame();
    action();
}

Task<> After(const Object&, float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace Fernhollow::Engine
