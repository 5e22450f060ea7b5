/*
 * Keeps a timer display in step with its model. SetModel moves the OnChange subscription from the
 * old model to the new one, hands the inner countdown to the timer view and refreshes at once.
 * Later refreshes come through OnChange.
 */
#include "Core/Pets/States/MagicalTimerView.h"

#include "Core/Pets/States/MagicalTimerModel.h"
#include "Engine/Animation/Skeleton/SkeletonGraphic.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/Popup/Countdown/TimerView.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

void MagicalTimerView::SetModel(MagicalTimerModel* model) {
    if (_model) _model->OnChange.Remove(this, &MagicalTimerView::UpdateTimerState);
    _model = model;
    _timerView->SetModel(model ? &model->TimerModel() : nullptr);
    if (!model) return;
    model->OnChange.Add(this, &MagicalTimerView::UpdateTimerState);
    UpdateTimerState();
}

void MagicalTimerView::UpdateTimerState() {
    if (!_model) return;
    // An animator plays only when the visibility flips. _showTimer starts as true, so a first
    // model that hides its timer plays the hide animator, and one that shows it plays neither.
    if (_showTimer != _model->ShowTimer()) {
        _showTimer = _model->ShowTimer();
        (_showTimer ? _showTimerAnimator : _hideTimerAnimator)->Play();
    }
    if (_skeletonGraphic && _skeletonGraphic->Data()) {
        _skeletonGraphic->GetAnimationState().SetAnimation(0, Value(_model->State()).ToString(), true);
    }
}

DESCRIBE(MagicalTimerView) {
    using View = MagicalTimerView;
    type.Field("_timerView", &View::_timerView)
        .Field("_skeletonGraphic", &View::_skeletonGraphic)
        .Field("_showTimerAnimator", &View::_showTimerAnimator)
        .Field("_hideTimerAnimator", &View::_hideTimerAnimator);
}

}  // namespace Fernhollow
