/*
 * Shows an amount as the fill of an image and the angle of a hand, set by a caller or, in debug,
 * on each update.
 */
#include "Subsystem/UI/Widgets/UITimerWidget.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

void UITimerWidget::SetAmount(float amount) {
    // 0.25 gives 90; nothing is clamped here, so 1.5 gives 540.
    if (clockHand) clockHand->SetRotation(amount * 360);
    cooldownFill->SetFillAmount(amount);
}

void UITimerWidget::SetActive(bool active) {
    GetObject().SetActive(active);
}

void UITimerWidget::Update() {
    if (debug) SetAmount(value);
}

DESCRIBE(UITimerWidget) {
    type.Field("cooldownFill", &UITimerWidget::cooldownFill)
        .Field("clockHand", &UITimerWidget::clockHand)
        .Field("debug", &UITimerWidget::debug)
        .Field("value", &UITimerWidget::value);
}

}  // namespace Fernhollow
