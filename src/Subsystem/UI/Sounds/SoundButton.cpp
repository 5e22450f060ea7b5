/*
 * Sends the press and release sounds to the sound manager, after checking that the control is in
 * use.
 */
#include "Subsystem/UI/Sounds/SoundButton.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/Controls/Selectable.h"
#include "Subsystem/Audio/SoundCoreManager.h"

namespace Fernhollow {

void SoundButton::Construct(SoundCoreManager& soundCoreManager) {
    _soundCoreManager = soundCoreManager;
}

void SoundButton::WhenStarted() {
    if (!_target) _target = GetObject().GetComponent<Selectable>();
}

void SoundButton::Play(SoundSlot slot) {
    // Without a control the sound is always requested. The check is made per event, so a control
    // disabled between press and release gives only the press sound.
    if (!_target || (_target->Interactable() && _target->Enabled())) _soundCoreManager->TryPlayOne(slot);
}

DESCRIBE(SoundButton) {
    type.Field("OnPressSlot", &SoundButton::OnPressSlot)
        .Field("OnReleaseSlot", &SoundButton::OnReleaseSlot)
        .Field("_target", &SoundButton::_target);
}

}  // namespace Fernhollow
