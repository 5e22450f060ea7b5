/*
 * Passes the bound value to the widget after each base refresh, with no check of its type.
 */
#include "Subsystem/MVVM/Widgets/External/ViewModelExternalWidget.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ViewModelExternalWidget::Refresh() {
    ViewModel::Refresh();
    OrOwn(widget).SetModel(GetValue());
}

DESCRIBE(ViewModelExternalWidget) {
    type.Field("widget", &ViewModelExternalWidget::widget);
}

}  // namespace Fernhollow
