#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "Engine/Object/Ref.h"

namespace Fernhollow::Engine {

class Wait;

/// The state behind a `Task` or `Routine`, shared by its handles. Game code does not use it directly.
class Coroutine final : public virtual Object {
public:
    enum class Status { Running, Succeeded, Faulted, Stopped };

    /// Without a frame it is finished by hand, through a `TaskSource`.
    static Ref<Coroutine> Begin(std::coroutine_handle<> frame, const Object* owner, bool isRoutine);

    /// One whose owner has gone reads as stopped.
    Status GetStatus() const;
    bool IsRunning() const { return GetStatus() == Status::Running; }
    void SetOwner(const Object* owner);

    void WaitFor(Wait& wait);
    void WaitFor(Coroutine& other);

    /// Records the outcome and lets those who wait for it go on at once.
    void Finish(std::exception_ptr fault = nullptr);
    /// It never resumes. Whoever awaits it stops too, and so does a routine that it awaits.
    void Stop();
    /// Throws its fault, if any, which then counts as handled.
    void Rethrow();

    std::shared_ptr<void> result;

private:
    friend class Scheduler;

    void Resume();
    /// Frees the frame and reports a fault that nobody asked about.
    void Retire();

    std::coroutine_handle<> _frame;
    Status _status = Status::Running;
    Weak<const Object> _owner;
    bool _hasOwner = false;
    bool _isRoutine = false;
    Wait* _wait = nullptr;
    int64_t _waitBegan = 0;
    Ref<Coroutine> _awaited;
    std::vector<Weak<Coroutine>> _waiters;
    std::exception_ptr _fault;
    bool _faultHandled = false;
};

}  // namespace Fernhollow::Engine
