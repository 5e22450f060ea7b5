#pragma once

#include "Engine/Async/Wait.h"
#include "Engine/Tween/Motion.h"

namespace Fernhollow::Engine {

/// A handle to a change over time; copies share it. `Tweens.h` has the functions that make one:
///
///     TweenScale(icon, 1.2f, 0.2f).SetEase(Ease::OutBack).OnComplete(this, &Badge::Settle);
///
/// A new tween plays by itself from the next tween phase, linearly, and is killed when it completes or its target is
/// destroyed. Every operation is harmless on an empty or killed one. A callback is a method or a lambda and, as with
/// an `Event`, goes away with its owner; its exceptions are logged.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(Motion& motion) : _motion(motion) {}

    Tween SetEase(Ease ease) const { return Set(&Motion::ease, ease); }
    /// The curve is read at the eased progress.
    Tween SetEase(const Curve& curve) const { return Set(&Motion::curve, curve); }
    /// Waited once before the first loop, and again after a restart.
    Tween SetDelay(float seconds) const { return Set(&Motion::delay, std::max(seconds, 0.0f)); }
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween SetTimeScale(float scale) const { return Set(&Motion::timeScale, std::max(scale, 0.0f)); }
    /// Follows real time instead of game time.
    Tween SetUnscaled(bool unscaled = true) const { return Set(&Motion::unscaled, unscaled); }
    /// With `false` it stays at its end and can be restarted.
    Tween SetAutoKill(bool autoKill) const { return Set(&Motion::autoKill, autoKill); }
    /// The object that it is killed with, and that `KillTweens` finds it by.
    Tween SetTarget(const Object& target) const;
    /// The end value counts from the start value. Not for sequences.
    Tween SetRelative() const;
    /// Jumps to the end value now and runs back to the present one. Not for sequences.
    Tween From() const;

    /// When the delay is over.
    Tween OnStart(auto* owner, auto callback) const { return Listen(&Motion::onStart, owner, callback); }
    /// After each change of the value.
    Tween OnUpdate(auto* owner, auto callback) const { return Listen(&Motion::onUpdate, owner, callback); }
    /// At the end of each loop.
    Tween OnLoop(auto* owner, auto callback) const { return Listen(&Motion::onLoop, owner, callback); }
    /// When it is killed, which by default includes just after completing.
    Tween OnKill(auto* owner, auto callback) const { return Listen(&Motion::onKill, owner, callback); }
    /// Replaces the completion callbacks so far; all the others here add to theirs.
    Tween OnComplete(auto* owner, auto callback) const { return ClearOnComplete().AddOnComplete(owner, callback); }
    Tween AddOnComplete(auto* owner, auto callback) const { return Listen(&Motion::onComplete, owner, callback); }
    Tween ClearOnComplete() const;

    /// Goes on from where it stands; nothing for a completed one.
    Tween Play() const;
    Tween Pause() const;
    /// Pauses at the start. Every start value that is known is applied at once, an earlier tween's over a later one's.
    Tween Rewind() const;
    Tween Restart() const { return Rewind().Play(); }
    /// Jumps to the end, calling every callback on the way inside this call. Nothing for a finished or endless one.
    void Complete() const;
    void Kill(bool complete = false) const;

    /// Neither empty nor killed.
    bool IsAlive() const { return _motion && _motion->IsAlive(); }
    explicit operator bool() const { return IsAlive(); }
    /// Also during the delay.
    bool IsPlaying() const { return _motion && _motion->IsPlaying(); }
    bool IsComplete() const { return _motion && _motion->IsComplete(); }
    /// With all loops and without the delay; infinite for an endless one.
    float Duration() const { return _motion ? static_cast<float>(_motion->FullDuration()) : 0; }
    float LoopDuration() const { return _motion ? static_cast<float>(_motion->LoopDuration()) : 0; }
    /// Since the end of the delay.
    float Elapsed() const;

    bool operator==(const Tween& other) const { return _motion.Get() == other._motion.Get(); }

    /// Waits until it completes or is killed.
    Until operator co_await() const;

protected:
    friend class Sequence;

    Ref<Motion> _motion;

private:
    template <class Setting, class Value>
    Tween Set(Setting Motion::* setting, const Value& value) const {
        if (_motion) _motion.Get()->*setting = value;
        return *this;
    }

    Tween Listen(Event<> Motion::* event, auto* owner, auto callback) const {
        if (IsAlive()) (_motion.Get()->*event).Add(owner, std::move(callback));
        return *this;
    }
};

/// Kills the playing tweens of the target that are in no sequence.
void KillTweens(const Object& target, bool complete = false);

}  // namespace Fernhollow::Engine
