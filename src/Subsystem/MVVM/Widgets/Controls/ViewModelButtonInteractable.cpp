/*
 * Sets whether the button can be used from the bound value at each refresh, and leaves it as it
 * was on none.
 */
#include "Subsystem/MVVM/Widgets/Controls/ViewModelButtonInteractable.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ViewModelButtonInteractable::Refresh() {
    ViewModel::Refresh();
    // With inverse set, a true value gives true != true, which is false, so the button is
    // disabled.
    if (!GetValue().IsNone()) OrOwn(button).SetInteractable(GetValue().To<bool>() != inverse);
}

DESCRIBE(ViewModelButtonInteractable) {
    type.Field("button", &ViewModelButtonInteractable::button).Field("inverse", &ViewModelButtonInteractable::inverse);
}

}  // namespace Fernhollow
