/*
 * Fades a group of bubbles through its canvas group, keeping the object active until a fade out
 * has ended.
 */
#include "Subsystem/UI/Bubbles/UIBubbleGroup.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/GraphicTweens.h"
#include "Subsystem/UI/UICanvasLayer.h"

namespace Fernhollow {

void UIBubbleGroup::Show(bool instant) {
    GetObject().SetActive(true);
    // A hide still under way must be stopped, or its end would switch the group off again.
    _fade.Kill();
    if (canvasGroup) _fade = TweenAlpha(*canvasGroup, 1, instant ? 0 : fadeShowDuration);
}

void UIBubbleGroup::Hide(bool instant) {
    _fade.Kill();
    if (!canvasGroup) return SwitchOff();
    // An instant hide is a fade of zero length, so it too reaches SwitchOff through the completion
    // callback.
    _fade = TweenAlpha(*canvasGroup, 0, instant ? 0 : fadeHideDuration).OnComplete(this, &UIBubbleGroup::SwitchOff);
}

void UIBubbleGroup::SwitchOff() {
    GetObject().SetActive(false);
}

DESCRIBE(UIBubbleGroup) {
    type.Field("layerSetter", &UIBubbleGroup::layerSetter)
        .Field("canvasGroup", &UIBubbleGroup::canvasGroup)
        .Field("fadeShowDuration", &UIBubbleGroup::fadeShowDuration)
        .Field("fadeHideDuration", &UIBubbleGroup::fadeHideDuration);
}

}  // namespace Fernhollow
