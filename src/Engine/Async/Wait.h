#pragma once

#include <coroutine>
#include <functional>

#include "Engine/Async/Coroutine.h"

namespace Fernhollow::Engine {

/// Something to `co_await` that is asked once a frame whether it is over. Even the shortest lasts until the next frame.
class Wait {
public:
    virtual ~Wait() = default;
    virtual bool IsOver() = 0;
    /// Whether it is asked after each fixed update instead.
    virtual bool IsFixed() const { return false; }

    bool await_ready() { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        waiter.promise().GetCoroutine().WaitFor(*this);
    }
    void await_resume() {}
};

struct NextFrame final : Wait {
    bool IsOver() override { return true; }
};

struct NextFixedUpdate final : Wait {
    bool IsOver() override { return true; }
    bool IsFixed() const override { return true; }
};

/// Waits in game time.
class Seconds final : public Wait {
public:
    explicit Seconds(float seconds);
    bool IsOver() override;

private:
    float _end;
};

/// Waits in real time.
class RealSeconds : public Wait {
public:
    explicit RealSeconds(float seconds);
    bool IsOver() override;

private:
    float _end;
};

/// Waits in real time, and not at all for zero.
struct Milliseconds final : RealSeconds {
    explicit Milliseconds(int milliseconds) : RealSeconds(static_cast<float>(milliseconds) / 1000) {}
    bool await_ready() { return IsOver(); }
};

/// Waits until the condition holds, and not at all when it does already.
class Until final : public Wait {
public:
    explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool IsOver() override { return _condition(); }
    bool await_ready() { return IsOver(); }

private:
    std::function<bool()> _condition;
};

}  // namespace Fernhollow::Engine
