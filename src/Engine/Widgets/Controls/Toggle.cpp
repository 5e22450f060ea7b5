/*
 * Flips a value at a tap, shows it by switching between two looks, and tells its listeners. Taps
 * and setters go through `Set`, which settles the matter with the group and then calls `Become` to
 * store, show and announce the value. The group calls `Become` directly when it turns its other
 * toggles off.
 */
#include "Engine/Widgets/Controls/Toggle.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/Controls/ToggleGroup.h"

namespace Fernhollow::Engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group) _group->Leave(*this);
    _group = group;
    if (_group) _group->Join(*this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsUsable()) return;
    SetIsOn(!_isOn);
    OnClick();
}

void Toggle::WhenEnabled() {
    Selectable::WhenEnabled();
    // The parent is only asked when no group has been given.
    if (!_group && GetObject().Parent()) _group = GetObject().Parent()->GetComponent<ToggleGroup>();
    if (_group) _group->Join(*this);
    ShowState();
}

void Toggle::ShowState() {
    if (_onLook) _onLook->SetActive(_isOn);
    if (_offLook) _offLook->SetActive(!_isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    if (!_group) return Become(on, notify);
    // Only a toggle in use is held on; a hidden or disabled one may go off and leave the group
    // with none.
    if (!on && !_group->AllowSwitchOff && IsActiveAndEnabled()) return;

    // Those who hear of the others going off must already find this one on.
    _isOn = on;
    _group->Join(*this);
    if (on) _group->SwitchOffAllBut(this, notify);
    // A listener may have turned this toggle off again, say by turning on another; that call has
    // already shown and announced the newer value.
    if (_isOn == on) Become(on, notify);
}

void Toggle::Become(bool on, bool notify) {
    _isOn = on;
    ShowState();
    if (notify) OnValueChanged(on);
}

DESCRIBE(Toggle) {
    type.Field("isOn", &Toggle::_isOn)
        .Field("group", &Toggle::_group)
        .Field("onLook", &Toggle::_onLook)
        .Field("offLook", &Toggle::_offLook);
}

}  // namespace Fernhollow::Engine
