/*
 * Sets the image's fill from the bound value at each refresh, if that value is a float.
 */
#include "Subsystem/MVVM/Widgets/Looks/ViewModelImageFilling.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ViewModelImageFilling::Refresh() {
    ViewModel::Refresh();
    if (GetValue().Is<float>()) OrOwn(image).SetFillAmount(GetValue().To<float>());
}

DESCRIBE(ViewModelImageFilling) {
    type.Field("image", &ViewModelImageFilling::image);
}

}  // namespace Fernhollow
