/*
 * Answers a change of the toggle by stopping the tween of the old state, playing that of the new
 * one and then raising its own `OnValueChanged`.
 */
#include "Subsystem/UI/Widgets/SettingsToggle.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

void SettingsToggle::WhenDisabled() {
    // The toggle is held weakly and may be gone already when the scene is torn down.
    if (Toggle) Toggle->OnValueChanged.Remove(this, &SettingsToggle::HandleChange);
}

void SettingsToggle::HandleChange(bool on) {
    (on ? _offTween : _onTween)->Stop();
    (on ? _onTween : _offTween)->Play();
    OnValueChanged(on);
}

DESCRIBE(SettingsToggle) {
    type.Field("Toggle", &SettingsToggle::Toggle)
        .Field("_onTween", &SettingsToggle::_onTween)
        .Field("_offTween", &SettingsToggle::_offTween)
        .Property("isOn", &SettingsToggle::IsOn, &SettingsToggle::SetIsOn);
}

}  // namespace Fernhollow
