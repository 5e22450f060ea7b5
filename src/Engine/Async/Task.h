#pragma once

#include <coroutine>
#include <functional>
#include <type_traits>
#include <vector>

#include "Engine/Async/Wait.h"

namespace Fernhollow::Engine {

/// What tasks and routines have in common. A default-made handle counts as done.
///
/// Calling a coroutine starts it: its first step runs inside the call, and dropping the handle does not end it. It
/// belongs to the object whose member it is (or to its first parameter, when that is a reference to an object) and
/// ends with it. Take other parameters by value or `Ref`, and never make a lambda a coroutine: references and captures
/// do not survive a wait. A fault reaches whoever awaits it, and is logged when nobody does.
class AsyncHandle {
public:
    AsyncHandle() = default;
    explicit AsyncHandle(Coroutine& coroutine) : _coroutine(coroutine) {}

    bool IsRunning() const { return _coroutine && _coroutine->IsRunning(); }
    bool IsDone() const { return !IsRunning(); }
    bool IsFaulted() const { return _coroutine && _coroutine->GetStatus() == Coroutine::Status::Faulted; }

    /// It never resumes, and neither does whoever awaits it.
    void Stop() const {
        if (_coroutine) _coroutine->Stop();
    }

    /// Makes it end with another object.
    void SetOwner(const Object& owner) const {
        if (_coroutine) _coroutine->SetOwner(&owner);
    }

    bool await_ready() const { return !_coroutine || IsFaulted() || Succeeded(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().GetCoroutine().WaitFor(*_coroutine);
    }
    void await_resume() const {
        if (_coroutine) _coroutine->Rethrow();
    }

protected:
    bool Succeeded() const { return _coroutine->GetStatus() == Coroutine::Status::Succeeded; }

    Ref<Coroutine> _coroutine;
};

/// The compiler's side of a coroutine that returns Handle.
template <class Handle, bool IsRoutine>
class PromiseBase {
public:
    PromiseBase() = default;
    template <class First, class... Rest>
    PromiseBase(First& first, Rest&...) {
        if constexpr (std::is_convertible_v<First*, const Object*>) _owner = &first;
    }

    Coroutine& GetCoroutine() { return *_coroutine; }

    Handle get_return_object() {
        using Promise = typename Handle::promise_type;
        const auto frame = std::coroutine_handle<Promise>::from_promise(static_cast<Promise&>(*this));
        _coroutine = Coroutine::Begin(frame, _owner, IsRoutine);
        return Handle(*_coroutine);
    }
    std::suspend_never initial_suspend() { return {}; }
    /// The scheduler frees the frame later, so the waiters may go on from here.
    std::suspend_always final_suspend() noexcept {
        _coroutine->Finish(_fault);
        return {};
    }
    void unhandled_exception() { _fault = std::current_exception(); }

private:
    const Object* _owner = nullptr;
    Coroutine* _coroutine = nullptr;
    std::exception_ptr _fault;
};

/// A coroutine with a result. It runs until it ends or its owner is destroyed.
template <class T = void>
class Task : public AsyncHandle {
public:
    using AsyncHandle::AsyncHandle;

    struct promise_type : PromiseBase<Task, false> {
        using PromiseBase<Task, false>::PromiseBase;
        void return_value(T value) { this->GetCoroutine().result = std::make_shared<T>(std::move(value)); }
    };

    /// Throws the task's fault, or an error when it has not finished.
    T Result() const {
        _coroutine->Rethrow();
        if (!_coroutine->result) ThrowEmpty(typeid(Task));
        return *static_cast<const T*>(_coroutine->result.get());
    }
    T await_resume() const { return Result(); }
};

template <>
class Task<void> : public AsyncHandle {
public:
    using AsyncHandle::AsyncHandle;

    struct promise_type : PromiseBase<Task, false> {
        using PromiseBase::PromiseBase;
        void return_void() {}
    };
};

/// Like a task, but it also stops when its component's scene object is deactivated, or on `StopAllRoutines`.
class Routine : public AsyncHandle {
public:
    using AsyncHandle::AsyncHandle;

    struct promise_type : PromiseBase<Routine, true> {
        using PromiseBase::PromiseBase;
        void return_void() {}
    };
};

/// A task that is finished by hand, to await a callback. Copies share it; only the first outcome counts.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(*_coroutine); }

    template <class... Result>
    void SetResult(Result&&... result) const {
        if (!_coroutine->IsRunning()) return;
        if constexpr (!std::is_void_v<T>) _coroutine->result = std::make_shared<T>(std::forward<Result>(result)...);
        _coroutine->Finish();
    }

private:
    Ref<Coroutine> _coroutine = Coroutine::Begin(nullptr, nullptr, false);
};

void StopAllRoutines(const Object& owner);

/// Ends when all have ended, with the fault of the first in the list that has one.
Task<> WhenAll(std::vector<AsyncHandle> tasks);
/// Gives the index of the first to end, well or with a fault.
Task<int> WhenAny(std::vector<AsyncHandle> tasks);

/// Runs the action in the next frame, unless the owner has gone by then.
Task<> Post(const Object& owner, std::function<void()> action);
/// Runs the action after some game time, unless the owner has gone by then.
Task<> After(const Object& owner, float seconds, std::function<void()> action);

}  // namespace Fernhollow::Engine
