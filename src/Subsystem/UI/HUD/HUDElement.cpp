/*
 * Plays the show or hide animation of one HUD element and remembers which state it is in.
 * SetShowState starts an animation and returns its length, and the completion handlers bound in
 * WhenWoken record the new state through Settle. Between the two, _animate marks a change that is
 * still under way.
 */
#include "Subsystem/UI/HUD/HUDElement.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"
#include "Subsystem/UI/UICanvasLayer.h"

namespace Fernhollow {

float HUDElement::SetShowState(bool show) {
    if (_animate) {
        // Stopping shows the start values, and those of the interrupted animation are the old state.
        AnimationTo(_isShowing).Stop();
        // This stop must come last, because its start values are the ones left on screen. For a
        // hidden element interrupted while showing, it is the show animation, which starts from
        // the hidden look.
        AnimationTo(!_isShowing).Stop();
    }
    // _isShowing is still the old state during an animation. A hide requested in the middle of a
    // show therefore finds nothing to change: the element is back in its hidden look from the
    // stops above, OnHide stays silent and the result is 0. A second show in the middle of a show
    // plays again from the start.
    _animate = show != _isShowing;
    if (!_animate) return 0;

    AnimationTo(show).Play();
    if (!show) OnHide();
    return AnimationTo(show).Duration();
}

void HUDElement::SetInteractionState(bool interactive) {
    if (interaction) interaction->SetEnabled(interactive);
}

SceneObject& HUDElement::GetTarget() const {
    return collectTarget ? *collectTarget : GetObject();
}

void HUDElement::WhenWoken() {
    // Both animations must be set by now, while the button may be missing.
    showAnimation->OnComplete.Add(this, [this] { Settle(true); });
    hideAnimation->OnComplete.Add(this, [this] { Settle(false); });
    if (interaction) interaction->OnClick.Add(this, [this] { OnInteract(); });
}

void HUDElement::Settle(bool showing) {
    _isShowing = showing;
    AnimationComplete();
}

TweenAnimator& HUDElement::AnimationTo(bool show) const {
    return show ? *showAnimation : *hideAnimation;
}

DESCRIBE(HUDElement) {
    type.Field("canvasLayer", &HUDElement::canvasLayer)
        .Field("interaction", &HUDElement::interaction)
        .Field("collectTarget", &HUDElement::collectTarget)
        .Field("includeWrap", &HUDElement::includeWrap)
        .Field("showAnimation", &HUDElement::showAnimation)
        .Field("hideAnimation", &HUDElement::hideAnimation);
}

}  // namespace Fernhollow
