/*
 * Shows a group's countdown, refreshed every second while the widget is enabled and at once when
 * its group changes.
 */
#include "Core/Bank/Views/BankGroupWidget.h"

#include "Architecture/Events/EngineEventProvider.h"
#include "Core/Bank/Catalogue/BankGroup.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Text/Label.h"

namespace Fernhollow {

void BankGroupWidget::SetModel(const Value& value) {
    _groupModel = value.As<BankGroup>();
    UpdateTimer();
}

void BankGroupWidget::WhenEnabled() {
    EngineEventProvider::OnSecondTick().Add(this, &BankGroupWidget::UpdateTimer);
    // Without this the old text would stay until the next tick.
    UpdateTimer();
}

void BankGroupWidget::WhenDisabled() {
    EngineEventProvider::OnSecondTick().RemoveAll(this);
}

void BankGroupWidget::UpdateTimer() {
    // The text is cleared when there is no group or it has no timer.
    if (timerText) timerText->SetText(_groupModel && _groupModel->timer ? _groupModel->timer->GetCountDown() : "");
}

DESCRIBE(BankGroupWidget) {
    type.Field("timerText", &BankGroupWidget::timerText);
}

}  // namespace Fernhollow
