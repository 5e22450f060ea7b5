/*
 * Colours the graphic from the bound value at each refresh, and keeps the last colour on none.
 */
#include "Subsystem/MVVM/Widgets/Looks/ViewModelColor.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ViewModelColor::Refresh() {
    ViewModel::Refresh();
    if (!GetValue().IsNone()) OrOwn(graphic).SetColor(GetValue().To<Color>());
}

DESCRIBE(ViewModelColor) {
    type.Field("graphic", &ViewModelColor::graphic);
}

}  // namespace Fernhollow
