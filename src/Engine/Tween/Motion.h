#pragma once

#include "Engine/Object/BlockPool.h"
#include "Engine/Object/Event.h"
#include "Engine/Object/Ref.h"
#include "Engine/System/Maths/Curve.h"
#include "Engine/Tween/Ease.h"

namespace Fernhollow::Engine {

enum class LoopType { Restart, Yoyo };

/// The state behind a `Tween`, shared by its handles: a playhead that moves through a delay and some loops. What one
/// loop shows is up to the derived class. Game code does not use it directly.
///
/// Motions come from the `BlockPool`, since a game starts and drops tweens in many a frame.
class Motion : public virtual Object {
public:
    static void* operator new(std::size_t bytes) { return BlockPool::Take(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept { BlockPool::Give(block, bytes); }

    float delay = 0;
    float timeScale = 1;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    std::optional<Curve> curve;
    bool autoKill = true;
    bool unscaled = false;

    Event<> onStart;
    Event<> onUpdate;
    Event<> onLoop;
    Event<> onComplete;
    Event<> onKill;

    const Object* Target() const { return _target; }
    void SetTarget(const Object& target);

    bool IsAlive() const { return !_killed && !IsOrphaned(); }
    bool IsPlaying() const { return _playing && IsAlive(); }
    bool IsComplete() const { return _complete; }
    bool IsEndless() const { return std::isinf(Length()); }
    double LoopDuration() const { return _duration; }
    double FullDuration() const;
    /// The delay and all loops.
    double Length() const { return delay + FullDuration(); }
    double Time() const { return _time; }

    void Play();
    void Pause() { _playing = false; }
    /// Back to the start, showing it.
    void Rewind();
    void Complete();
    void Kill();
    /// One frame of a motion that is in no sequence.
    void Advance();
    /// Moves the playhead either way. Callbacks are only called when `notify` is set.
    void Seek(double time, bool notify);

    /// From now on a sequence moves the playhead.
    void Nest();
    /// The sequence has been killed.
    void Unnest();

protected:
    explicit Motion(double duration) : _duration(duration > 0 ? duration : 0) {}

    /// Shows the moment this far through a loop, from 0 to 1 before easing.
    virtual void Show(double progress, bool notify) = 0;
    /// Shows the start and forgets what has been passed.
    virtual void ShowStart() = 0;
    virtual void WhenKilled() {}
    /// True once there is nothing left to move.
    virtual bool IsOrphaned() const { return _hasTarget && !_target; }

    float Eased(float progress) const;

    double _duration;
    /// Changes whenever the playhead is taken over, which tells a seek that one of its callbacks did so.
    int _run = 0;

private:
    friend class TweenRunner;

    int LoopAt(double elapsed) const;
    void ShowInLoop(double progress, bool notify);
    void FinishLoop(bool notify);
    void Finish(bool notify);
    void ResetPlayhead();

    Weak<const Object> _target;
    double _time = 0;
    int _loop = 0;
    bool _hasTarget = false;
    bool _started = false;
    bool _playing = false;
    bool _complete = false;
    bool _killed = false;
    bool _nested = false;
    bool _listed = false;
};

}  // namespace Fernhollow::Engine
