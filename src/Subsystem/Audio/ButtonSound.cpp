/*
 * Subscribes to the clicks when the component starts, and on a click asks the sound service for
 * the sound of `slot`.
 */
#include "Subsystem/Audio/ButtonSound.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Engine/Widgets/Controls/Toggle.h"
#include "Subsystem/Audio/SoundCoreManager.h"

namespace Fernhollow {

void ButtonSound::Construct(SoundCoreManager* soundManager) {
    _soundManager = soundManager;
}

void ButtonSound::WhenStarted() {
    // The object must carry one of the two; a toggle wins when both are there.
    const Weak<Button> button = GetObject().GetComponent<Button>();
    Toggle* toggle = GetObject().GetComponent<Toggle>();
    (toggle ? toggle->OnClick : button->OnClick).Add(this, &ButtonSound::HandleClick);
}

void ButtonSound::HandleClick() {
    if (_soundManager) _soundManager->TryPlayOne(slot);
}

DESCRIBE(ButtonSound) {
    type.Field("slot", &ButtonSound::slot);
}

}  // namespace Fernhollow
