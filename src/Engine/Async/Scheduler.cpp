/*
 * Drives suspended coroutines from the phases of the run. Fixed waits are polled in FixedUpdate
 * and the others in Routines, while ended coroutines are freed in Destroy. A coroutine that awaits
 * another has no wait and is passed over here, since the other one resumes it.
 */
#include "Engine/Async/Scheduler.h"

#include "Engine/Async/Wait.h"
#include "Engine/Object/Guarded.h"
#include "Engine/Object/PerRun.h"
#include "Engine/System/Runtime.h"
#include "Engine/System/Time/Time.h"

namespace Fernhollow::Engine {

Scheduler& Scheduler::Current() {
    return PerRun<Scheduler>();
}

Scheduler::Scheduler() {
    Runtime::On(Phase::FixedUpdate).Add(this, [this] { ResumeDue(true); });
    Runtime::On(Phase::Routines).Add(this, [this] { ResumeDue(false); });
    Runtime::On(Phase::Destroy).Add(this, &Scheduler::RetireEnded);
}

Scheduler::~Scheduler() {
    // All are stopped first, so that RetireEnded finds none running and frees every frame.
    for (const auto& coroutine : _coroutines) coroutine->Stop();
    RetireEnded();
}

void Scheduler::StopRoutinesOf(const Object& owner) {
    for (const auto& coroutine : _coroutines) {
        if (coroutine->_isRoutine && coroutine->_owner == &owner) coroutine->Stop();
    }
}

void Scheduler::ResumeDue(bool fixed) {
    // Resumed code may begin coroutines and grow the list, so the loop goes by index.
    for (size_t i = 0; i < _coroutines.size(); ++i) {
        Coroutine& coroutine = *_coroutines[i];
        Wait* wait = coroutine._wait;
        if (!wait || !coroutine.IsRunning() || wait->IsFixed() != fixed) continue;
        // A wait begun in frame 10 is first asked in frame 11, even if it is over already.
        if (coroutine._waitBegan == Time::Frame()) continue;

        bool over = false;
        if (!Guarded([&] { over = wait->IsOver(); })) coroutine.Stop();
        if (over) coroutine.Resume();
    }
}

void Scheduler::RetireEnded() {
    for (size_t i = 0; i < _coroutines.size(); ++i) {
        if (!_coroutines[i]->IsRunning()) _coroutines[i]->Retire();
    }
    // Retire leaves the frame null, which marks the entry for removal.
    std::erase_if(_coroutines, [](const Ref<Coroutine>& coroutine) { return !coroutine->_frame; });
}

}  // namespace Fernhollow::Engine
