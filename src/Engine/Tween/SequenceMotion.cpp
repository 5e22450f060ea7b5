#include "Engine/Tween/SequenceMotion.h"

namespace Fernhollow::Engine {

void SequenceMotion::Insert(float time, Motion& motion) {
    if (&motion == this) throw std::logic_error("A sequence cannot contain itself");
    motion.Nest();
    _latestStart = std::max(time, 0.0f);
    const double start = _latestStart;
    // Rounded like the times that callers pass, so that an appended step begins just as the last one ends.
    const double end = static_cast<float>(start + motion.Length() / std::max(motion.timeScale, 1e-6f));
    _steps.insert(std::ranges::upper_bound(_steps, start, {}, &Step::start), {motion, start, end});
    _duration = std::max(_duration, end);
}

void SequenceMotion::AppendInterval(float seconds) {
    _latestStart = static_cast<float>(_duration);
    _duration = _latestStart + std::max(seconds, 0.0f);
}

void SequenceMotion::Step::Seek(double time, bool notify) const {
    motion->Seek(time >= end ? motion->Length() : (time - start) * motion->timeScale, notify);
}

void SequenceMotion::Show(double progress, bool notify) {
    if (ease != Ease::Linear || curve) progress = std::clamp(Eased(static_cast<float>(progress)), 0.0f, 1.0f);
    // Around an endless step there is no such thing as progress.
    const double time = std::isinf(_duration) ? Time() - delay : progress * _duration;
    if (time < std::exchange(_shown, time)) return MoveBackwards();
    MoveForwards(notify);
}

void SequenceMotion::MoveForwards(bool notify) {
    const int run = _run;
    for (size_t i = 0; run == _run && i < _steps.size() && _steps[i].start <= _shown; ++i) {
        _steps[i].reached = true;
        if (!_steps[i].motion->IsComplete()) _steps[i].Seek(_shown, notify);
    }
}

void SequenceMotion::MoveBackwards() {
    for (size_t i = _steps.size(); i-- > 0;) {
        Step& step = _steps[i];
        if (!step.reached || (_shown >= step.end && _shown > 0)) continue;
        step.reached = _shown > step.start;
        step.reached ? step.Seek(_shown, false) : step.motion->Rewind();
    }
}

void SequenceMotion::ShowStart() {
    _shown = 0;
    for (size_t i = _steps.size(); i-- > 0;) {
        _steps[i].reached = false;
        _steps[i].motion->Rewind();
    }
}

void SequenceMotion::WhenKilled() {
    for (size_t i = 0; i < _steps.size(); ++i) _steps[i].motion->Unnest();
}

// A finite sequence runs to its end for the sake of its callbacks; an endless one must stop with what it moves.
bool SequenceMotion::IsOrphaned() const {
    if (Motion::IsOrphaned()) return true;
    if (!IsEndless()) return false;
    bool anyDead = false;
    for (const Step& step : _steps) {
        if (step.motion->IsAlive() && step.end > step.start) return false;
        anyDead |= !step.motion->IsAlive();
    }
    return anyDead;
}

}  // namespace Fernhollow::Engine
