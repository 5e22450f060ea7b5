/*
 * Moves a playhead through a delay and a number of loops, and tells the derived class what to
 * show. `Play` enlists the motion with the runner, whose frames call `Advance`, which turns the
 * frame time into a `Seek`; a nested motion is moved by `Seek` alone. A callback may rewind,
 * complete or kill the motion in the middle of a seek, so `_run` is compared before going on and
 * the seek gives up when it has changed.
 */
#include "Engine/Tween/Motion.h"

#include "Engine/System/Maths/Math.h"
#include "Engine/System/Time/Time.h"
#include "Engine/Tween/TweenRunner.h"

namespace Fernhollow::Engine {
namespace {

/// Frame times that add up to a duration on paper may fall short of it by this much.
constexpr double RoundingError = 1e-5;

}  // namespace

void Motion::SetTarget(const Object& target) {
    _target = target;
    _hasTarget = true;
}

double Motion::FullDuration() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : _duration * std::max(loops, 1);
}

void Motion::Play() {
    if (_killed || _complete || _nested) return;
    _playing = true;
    TweenRunner::Current().Add(*this);
}

void Motion::Rewind() {
    if (!IsAlive()) return;
    ResetPlayhead();
    ShowStart();
}

void Motion::Complete() {
    if (!IsAlive() || _complete || IsEndless()) return;
    ++_run;
    Seek(Length(), true);
}

void Motion::Kill() {
    if (_killed) return;
    // Set before the callbacks run, so that a `Kill` from inside `onKill` returns at once.
    _killed = true;
    _playing = false;
    ++_run;
    WhenKilled();
    onKill.RaiseGuarded();
    for (Event<>* event : {&onStart, &onUpdate, &onLoop, &onComplete, &onKill}) event->Clear();
}

void Motion::Advance() {
    if (IsOrphaned()) return Kill();
    const double time = _time + (unscaled ? Time::UnscaledDelta() : Time::Delta()) * timeScale;
    // Snapping to the end within the tolerance spares an extra frame: sixty steps of 1/60 may add
    // up to just under 1.
    Seek(time + RoundingError >= Length() ? Length() : time, true);
}

void Motion::Seek(double time, bool notify) {
    const int run = _run;
    const auto interrupted = [&] { return run != _run || !IsAlive(); };
    if (interrupted()) return;

    const bool atEnd = time >= Length();
    _time = std::clamp(time, 0.0, Length());
    // Nothing is shown during the delay, unless the motion had started and is being moved back
    // into it; then it shows its start.
    if (_time < delay && !_started) return;
    if (!std::exchange(_started, true) && notify) onStart.RaiseGuarded();

    const double elapsed = std::max(_time - delay, 0.0);
    const int loop = LoopAt(elapsed);
    while (_loop < loop && !interrupted()) FinishLoop(notify);
    if (interrupted()) return;

    // The loop above only goes forwards. Seeking back lands here directly, without finishing the
    // loops in between.
    _loop = loop;
    ShowInLoop(atEnd || _duration == 0 ? 1 : elapsed / _duration - loop, notify);
    if (notify && !interrupted()) onUpdate.RaiseGuarded();
    if (interrupted()) return;
    if (!atEnd) _complete = false;
    if (atEnd && !_complete) Finish(notify);
}

void Motion::Nest() {
    if (_nested) throw std::logic_error("A tween can only be in one sequence");
    ResetPlayhead();
    _nested = true;
    _playing = false;
}

void Motion::Unnest() {
    _nested = false;
    if (autoKill) Kill();
}

float Motion::Eased(float progress) const {
    const float eased = Evaluate(ease, progress);
    return curve ? curve->Evaluate(eased) : eased;
}

int Motion::LoopAt(double elapsed) const {
    if (_duration == 0) return 0;
    const int loop = FloorToInt(elapsed / _duration);
    // With three loops of 2 s, 6 s would give loop 3; the cap keeps it at 2, the last one.
    return loops < 0 ? loop : std::min(loop, std::max(loops, 1) - 1);
}

void Motion::ShowInLoop(double progress, bool notify) {
    const bool backwards = loopType == LoopType::Yoyo && _loop % 2 == 1;
    Show(backwards ? 1 - progress : progress, notify);
}

void Motion::FinishLoop(bool notify) {
    const int run = _run;
    ShowInLoop(1, notify);
    if (notify && run == _run) onLoop.RaiseGuarded();
    if (run != _run || !IsAlive()) return;
    ++_loop;
    if (loopType == LoopType::Restart) ShowStart();
}

void Motion::Finish(bool notify) {
    const int run = _run;
    _complete = true;
    _playing = false;
    if (notify) onLoop.RaiseGuarded();
    if (notify && run == _run) onComplete.RaiseGuarded();
    // One that its own callback restarted lives on.
    if (autoKill && !_nested && run == _run) Kill();
}

void Motion::ResetPlayhead() {
    ++_run;
    _time = 0;
    _loop = 0;
    _started = false;
    _complete = false;
}

}  // namespace Fernhollow::Engine
