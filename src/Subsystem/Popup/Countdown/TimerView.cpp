/*
 * Writes the model's time into the label whenever the model reports a change. Setting a model
 * refreshes at once, so null clears the text.
 */
#include "Subsystem/Popup/Countdown/TimerView.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Label.h"

namespace Fernhollow {

void TimerView::SetModel(ITimerModel* model) {
    // Otherwise the old model would go on refreshing this view.
    if (_timerModel) _timerModel->OnChange.Remove(this, &TimerView::UpdateTime);
    _timerModel = model;
    if (_timerModel) _timerModel->OnChange.Add(this, &TimerView::UpdateTime);
    UpdateTime();
}

void TimerView::UpdateTime() {
    _text->SetText(_timerModel ? _timerModel->Time() : "");
}

DESCRIBE(TimerView) {
    type.Field("_text", &TimerView::_text).Field("_timerHolder", &TimerView::_timerHolder);
}

}  // namespace Fernhollow
