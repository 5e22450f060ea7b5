/*
 * Chooses between two colours by the bound bool at each refresh.
 */
#include "Subsystem/MVVM/Widgets/Looks/ViewModelColorCondition.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ViewModelColorCondition::Refresh() {
    ViewModel::Refresh();
    // True gives enabledColor and false gives disabledColor, while none keeps the colour that the
    // graphic already has.
    if (!GetValue().IsNone()) OrOwn(graphic).SetColor(GetValue().To<bool>() ? enabledColor : disabledColor);
}

DESCRIBE(ViewModelColorCondition) {
    type.Field("graphic", &ViewModelColorCondition::graphic)
        .Field("Enabled", &ViewModelColorCondition::enabledColor)
        .Field("Disabled", &ViewModelColorCondition::disabledColor);
}

}  // namespace Fernhollow
