/*
 * Implements the handle side of tweens: settings, playback and waiting go to the shared `Motion`,
 * where the state lives. Most calls return a handle for chaining, and an empty one is passed over
 * by a null check.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Tween/TweenRunner.h"
#include "Engine/Tween/ValueMotion.h"

namespace Fernhollow::Engine {

Tween Tween::SetLoops(int loops, LoopType type) const {
    return Set(&Motion::loops, loops).Set(&Motion::loopType, type);
}

Tween Tween::SetTarget(const Object& target) const {
    if (IsAlive()) _motion->SetTarget(target);
    return *this;
}

Tween Tween::SetRelative() const {
    if (auto* value = Cast<ValueMotionBase>(_motion)) value->relative = true;
    return *this;
}

Tween Tween::From() const {
    if (auto* value = Cast<ValueMotionBase>(_motion); value && IsAlive()) value->SwapEnds();
    return *this;
}

Tween Tween::ClearOnComplete() const {
    if (_motion) _motion->onComplete.Clear();
    return *this;
}

// Callbacks may replace or free the handle, so nothing below reads it after one could have run.

Tween Tween::Play() const {
    if (_motion) _motion->Play();
    return *this;
}

Tween Tween::Pause() const {
    if (_motion) _motion->Pause();
    return *this;
}

Tween Tween::Rewind() const {
    // This copy holds the motion during the rewind and is what gets returned, even if a callback
    // replaces the handle.
    const Tween self = Pause();
    if (self._motion) self._motion->Rewind();
    return self;
}

void Tween::Complete() const {
    if (_motion) _motion->Complete();
}

void Tween::Kill(bool complete) const {
    Motion* motion = _motion;
    if (!motion) return;
    if (complete) motion->Complete();
    motion->Kill();
}

float Tween::Elapsed() const {
    // The playhead counts the delay too: with a delay of 2 s, 0.5 s gives 0 and 3 s gives 1.
    return _motion ? static_cast<float>(std::max(_motion->Time() - _motion->delay, 0.0)) : 0;
}

Until Tween::operator co_await() const {
    // The lambda has a handle of its own. A kill must end the wait as well, since a killed tween
    // may never complete.
    return Until([tween = *this] { return !tween.IsAlive() || tween.IsComplete(); });
}

void KillTweens(const Object& target, bool complete) {
    TweenRunner::Current().KillAllOf(target, complete);
}

DESCRIBE(LoopType) {
    type.Value("Restart", LoopType::Restart).Value("Yoyo", LoopType::Yoyo);
}

}  // namespace Fernhollow::Engine
