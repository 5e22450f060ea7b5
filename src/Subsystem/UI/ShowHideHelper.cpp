/*
 * Takes a target between shown and hidden, with an optional animator for each direction. Show and
 * Hide start an animation and set a status of being in progress, and the completion handlers bound
 * in the constructor set the final one. Without an animator the handler is called directly.
 */
#include "Subsystem/UI/ShowHideHelper.h"

#include "Engine/Scene/SceneObject.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

ShowHideHelper::ShowHideHelper(SceneObject& target, TweenAnimator* showAnimator, TweenAnimator* hideAnimator,
                               bool showed, bool disableTargetOnHide)
    : _target(target),
      _showAnimator(showAnimator),
      _hideAnimator(hideAnimator),
      _disableTargetOnHide(disableTargetOnHide) {
    if (_showAnimator) _showAnimator->OnComplete.Add(this, &ShowHideHelper::HandleShown);
    if (_hideAnimator) _hideAnimator->OnComplete.Add(this, &ShowHideHelper::HandleHidden);
    // The status begins as Showed, so a visible target needs nothing more.
    if (showed) return;

    if (_hideAnimator) {
        _hideAnimator->Play();
        // Jumping to the end gives the target its hidden look without a visible movement.
        _hideAnimator->sequence.Complete();
    } else {
        HandleHidden();
    }
}

void ShowHideHelper::Show() {
    if (IsShownOrShowing()) return;
    // A running hide is finished before the target is switched on, because HandleHidden may switch
    // it off.
    if (_hideAnimator) _hideAnimator->sequence.Complete();
    _target->SetActive(true);
    if (!_showAnimator) return HandleShown();
    _showAnimator->Play();
    _status = ShowHideStatus::ShowInProgress;
}

void ShowHideHelper::Hide() {
    if (!IsShownOrShowing()) return;
    // Finishing the show can set the status to Showed, so the status of the hide is written after
    // it.
    if (_showAnimator) _showAnimator->sequence.Complete();
    if (!_hideAnimator) return HandleHidden();
    _hideAnimator->Play();
    _status = ShowHideStatus::HideInProgress;
}

void ShowHideHelper::Dispose() {
    // The animators may outlive this helper, and must not call its handlers afterwards.
    if (_showAnimator) _showAnimator->OnComplete.RemoveAll(this);
    if (_hideAnimator) _hideAnimator->OnComplete.RemoveAll(this);
}

bool ShowHideHelper::IsShownOrShowing() const {
    return _status == ShowHideStatus::Showed || _status == ShowHideStatus::ShowInProgress;
}

void ShowHideHelper::HandleHidden() {
    if (_disableTargetOnHide) _target->SetActive(false);
    _status = ShowHideStatus::Hided;
}

}  // namespace Fernhollow
