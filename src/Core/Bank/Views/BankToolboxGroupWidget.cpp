/*
 * Passes a click on the buy button to the toolbox group that SetModel last stored. A value of
 * another type clears the group, and clicks then do nothing.
 */
#include "Core/Bank/Views/BankToolboxGroupWidget.h"

#include "Core/Bank/Catalogue/BankGroup.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Button.h"

namespace Fernhollow {

void BankToolboxGroupWidget::SetModel(const Value& value) {
    _groupModel = value.As<BankToolboxGroup>();
}

void BankToolboxGroupWidget::BuyAction() {
    // The purchase's origin is the widget's own object, not the button's.
    if (_groupModel) _groupModel->InvokeBuy(&GetObject());
}

void BankToolboxGroupWidget::WhenWoken() {
    if (_buyButton) _buyButton->OnClick.Add(this, &BankToolboxGroupWidget::BuyAction);
}

DESCRIBE(BankToolboxGroupWidget) {
    type.Field("_buyButton", &BankToolboxGroupWidget::_buyButton);
}

}  // namespace Fernhollow
