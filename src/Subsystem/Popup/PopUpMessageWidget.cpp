/*
 * Registers itself with the PopUpManager as its widget, then fills, places and plays the toast for
 * each Show. The end of the animation runs the callback that lets the manager accept the next
 * message.
 */
#include "Subsystem/Popup/PopUpMessageWidget.h"

#include <utility>

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Layout/Layout.h"
#include "Subsystem/Localize/LocalizedText.h"
#include "Subsystem/Popup/PopUpManager.h"
#include "Subsystem/Popup/RectTransformExtensions.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

void PopUpMessageWidget::Construct(PopUpManager& popUpManager) {
    popUpManager.SetDependency(*this);
}

void PopUpMessageWidget::Show(const std::string& term, float duration, std::function<void()> onComplete,
                              Vec2 worldPos) {
    SceneObject& rect = GetObject();
    message->SetTerm(term);
    // The size must fit the new text before StrictToScreen measures it below.
    Layout::RebuildNow(rect);
    _onComplete = std::move(onComplete);
    rect.SetPosition(worldPos);
    animator->Play();
    // A duration of 2 plays at half speed; 0 is raised to 0.01, which plays at 100 times the speed
    // and avoids dividing by zero.
    animator->sequence.SetTimeScale(1 / std::max(duration, 0.01f));
    RectTransformExtensions::StrictToScreen(rect, *_parentRt);
}

void PopUpMessageWidget::WhenWoken() {
    _parentRt = Weak<Canvas>(GetObject().GetComponentInParent<Canvas>())->GetObject();
    animator->OnComplete.Add(this, &PopUpMessageWidget::HandleComplete);
}

void PopUpMessageWidget::HandleComplete() {
    // Emptied before the call, so it runs once and may itself start another toast.
    if (const auto onComplete = std::exchange(_onComplete, nullptr)) onComplete();
}

DESCRIBE(PopUpMessageWidget) {
    type.Field("animator", &PopUpMessageWidget::animator)
        .Field("message", &PopUpMessageWidget::message)
        .Field("messageText", &PopUpMessageWidget::messageText);
}

}  // namespace Fernhollow
