/*
 * Moves the slider to the bound value at each refresh, and leaves it where it was on none.
 */
#include "Subsystem/MVVM/Widgets/Controls/ViewModelSlider.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ViewModelSlider::Refresh() {
    ViewModel::Refresh();
    if (!GetValue().IsNone()) OrOwn(slider).SetValue(GetValue().To<float>());
}

DESCRIBE(ViewModelSlider) {
    type.Field("slider", &ViewModelSlider::slider);
}

}  // namespace Fernhollow
