/*
 * Moves laid-out children by tweens, kept in one list with at most one for each child and axis. A
 * new position kills the old move before its own begins, and ended moves are swept from the list
 * by their callback. While the pause task runs, positions are set directly.
 */
#include "Subsystem/SmoothLayout/SmoothLayoutGroup.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"

namespace Fernhollow {

void SmoothLayoutGroup::DisableAnimationForNextRebuild() {
    // Stopping the old pause gives a repeated call its full two frames.
    _pause.Stop();
    _pause = PauseAnimation();
}

Task<> SmoothLayoutGroup::PauseAnimation() {
    co_await NextFrame();
    co_await NextFrame();
}

void SmoothLayoutGroup::SetPosition(SceneObject& child, Axis axis, float position) {
    if (_pause.IsRunning()) {
        // A move still running would pull the child away from the place set below.
        StopMove(child, axis);
        child.SetAnchoredPosition(WithAlong(child.AnchoredPosition(), axis, position));
        return;
    }
    OnMooveTweenStarted(child);
    StopMove(child, axis);
    // The child is held weakly, since it may be gone when the tween ends; the list is then still
    // swept, but no event is raised.
    const auto ended = [this, child = Weak<SceneObject>(child)] { WhenMoveEnded(child); };
    const Tween tween = TweenAnchoredAxis(child, static_cast<int>(axis), position, moveDuration);
    _moves.push_back({child, axis, tween.OnComplete(this, ended).OnKill(this, ended)});
}

void SmoothLayoutGroup::StopMove(const SceneObject& child, Axis axis) {
    const auto found =
        std::ranges::find_if(_moves, [&](const Move& move) { return move.child == &child && move.axis == axis; });
    // A copy, because the move leaves the list as it is killed.
    if (found != _moves.end()) Tween(found->tween).Kill();
}

void SmoothLayoutGroup::WhenMoveEnded(SceneObject* child) {
    std::erase_if(_moves, [](const Move& move) { return !move.tween.IsPlaying(); });
    if (child) OnMooveTweenEnded(*child);
}

DESCRIBE(SmoothLayoutGroup) {
    type.Field("moveDuration", &SmoothLayoutGroup::moveDuration);
}

}  // namespace Fernhollow
