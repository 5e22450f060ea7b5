/*
 * Tracks how a coroutine waits and ends, and passes its end on to those who await it. A suspended
 * coroutine depends either on a wait, which the scheduler polls, or on another coroutine, whose
 * Finish resumes it directly. Ending leaves the frame in place; Retire destroys it later.
 */
#include "Engine/Async/Coroutine.h"

#include "Engine/Async/Scheduler.h"
#include "Engine/Object/Guarded.h"
#include "Engine/System/Time/Time.h"

namespace Fernhollow::Engine {

Ref<Coroutine> Coroutine::Begin(std::coroutine_handle<> frame, const Object* owner, bool isRoutine) {
    auto coroutine = New<Coroutine>();
    coroutine->_frame = frame;
    coroutine->_isRoutine = isRoutine;
    coroutine->SetOwner(owner);
    if (frame) Scheduler::Current().Add(*coroutine);
    return coroutine;
}

Coroutine::Status Coroutine::GetStatus() const {
    // A weak owner is empty both when there never was one and when it has gone; _hasOwner tells
    // the two apart.
    return _status == Status::Running && _hasOwner && !_owner ? Status::Stopped : _status;
}

void Coroutine::SetOwner(const Object* owner) {
    _owner = owner;
    _hasOwner = owner != nullptr;
}

void Coroutine::WaitFor(Wait& wait) {
    _wait = &wait;
    _waitBegan = Time::Frame();
}

void Coroutine::WaitFor(Coroutine& other) {
    // A task that succeeded or faulted never suspends its waiter, so one that is not running here
    // has stopped.
    if (!other.IsRunning()) return Stop();
    _awaited = other;
    other._waiters.emplace_back(this);
}

void Coroutine::Finish(std::exception_ptr fault) {
    // Kept even after a stop, so that Retire can still report it.
    if (fault) _fault = std::move(fault);
    if (_status != Status::Running) return;
    _status = _fault ? Status::Faulted : Status::Succeeded;
    for (const auto& waiter : std::exchange(_waiters, {})) {
        if (waiter) waiter->Resume();
    }
}

void Coroutine::Stop() {
    if (_status != Status::Running) return;
    _status = Status::Stopped;
    // The status is already set, so when the awaited routine stops its waiters, the call back into
    // this one returns at once.
    if (_awaited && _awaited->_isRoutine) _awaited->Stop();
    for (const auto& waiter : std::exchange(_waiters, {})) {
        if (waiter) waiter->Stop();
    }
}

void Coroutine::Rethrow() {
    _faultHandled = true;
    if (_fault) std::rethrow_exception(_fault);
}

void Coroutine::Resume() {
    if (!IsRunning()) return Stop();
    // Cleared before the frame runs, because its next co_await sets them anew.
    _wait = nullptr;
    _awaited = nullptr;
    _frame.resume();
}

void Coroutine::Retire() {
    Stop();
    _wait = nullptr;
    _awaited = nullptr;
    std::exchange(_frame, nullptr).destroy();
    if (_fault && !_faultHandled) ReportException(_fault);
}

}  // namespace Fernhollow::Engine
