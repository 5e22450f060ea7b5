/*
 * Shows the bound value on the toggle and writes changes back through the member binding, with
 * _ignoreChange telling the two directions apart.
 */
#include "Subsystem/MVVM/Widgets/Controls/ViewModelToggle.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ViewModelToggle::Init() {
    OrOwn(toggle).OnValueChanged.Add(this, &ViewModelToggle::OnToggleChanged);
}

void ViewModelToggle::Refresh() {
    ViewModel::Refresh();
    // None leaves the toggle in its last state.
    if (GetValue().IsNone()) return;
    const bool on = GetValue().To<bool>();
    // A change event raised by SetIsOn must not be taken for the player's choice and stored.
    _ignoreChange = true;
    OrOwn(toggle).SetIsOn(on);
    _ignoreChange = false;
}

void ViewModelToggle::OnToggleChanged(bool on) {
    if (_ignoreChange) return;
    memberBinding.SetValue(on);
    InvokeModelChanged();
}

DESCRIBE(ViewModelToggle) {
    type.Field("toggle", &ViewModelToggle::toggle);
}

}  // namespace Fernhollow
