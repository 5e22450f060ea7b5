/*
 * Keeps a list of motions and advances the playing ones in each tween phase. A motion enters when
 * it is played and leaves at the end of a pass that finds it no longer playing. Its `_listed` flag
 * mirrors its membership, so that a second `Play` does not add it twice.
 */
#include "Engine/Tween/TweenRunner.h"

#include "Engine/Object/PerRun.h"
#include "Engine/System/Runtime.h"
#include "Engine/Tween/Tween.h"

namespace Fernhollow::Engine {

TweenRunner& TweenRunner::Current() {
    return PerRun<TweenRunner>();
}

TweenRunner::TweenRunner() {
    Runtime::On(Phase::Tweens).Add(this, &TweenRunner::Advance);
}

void TweenRunner::Add(Motion& motion) {
    if (!std::exchange(motion._listed, true)) _motions.emplace_back(motion);
}

// Callbacks start further tweens, so both loops count up to the size that the list had.
void TweenRunner::KillAllOf(const Object& target, bool complete) {
    for (size_t i = 0, count = _motions.size(); i < count; ++i) {
        // Refers to the motion and not to the list's element, which moves if a callback's `Add`
        // makes the vector grow.
        Motion& motion = *_motions[i];
        if (motion.IsPlaying() && motion.Target() == &target) Tween(motion).Kill(complete);
    }
}

void TweenRunner::Advance() {
    for (size_t i = 0, count = _motions.size(); i < count; ++i) {
        if (_motions[i]->_playing) _motions[i]->Advance();
    }
    for (const auto& motion : _motions) motion->_listed = motion->_playing;
    std::erase_if(_motions, [](const Ref<Motion>& motion) { return !motion->_listed; });
}

int TweenRunner::PlayingCount() const {
    return static_cast<int>(std::ranges::count_if(_motions, [](const auto& motion) { return motion->IsPlaying(); }));
}

}  // namespace Fernhollow::Engine
