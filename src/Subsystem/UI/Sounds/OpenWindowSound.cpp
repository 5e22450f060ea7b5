/*
 * Asks the sound manager for the window's sound whenever the window raises OnShow. Construct must
 * have supplied the manager before that happens.
 */
#include "Subsystem/UI/Sounds/OpenWindowSound.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/Audio/SoundCoreManager.h"
#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

void OpenWindowSound::Construct(SoundCoreManager& soundCoreManager) {
    _soundCoreManager = soundCoreManager;
}

void OpenWindowSound::PlayWindowSound() {
    _soundCoreManager->TryPlayOne(WindowSoundSlot);
}

void OpenWindowSound::WhenWoken() {
    UiWindow->OnShow.Add(this, &OpenWindowSound::PlayWindowSound);
}

void OpenWindowSound::WhenDisabled() {
    // The window is held weakly and may already be gone here, for instance when a scene is torn
    // down.
    if (UiWindow) UiWindow->OnShow.RemoveAll(this);
}

DESCRIBE(OpenWindowSound) {
    type.Field("UiWindow", &OpenWindowSound::UiWindow).Field("WindowSoundSlot", &OpenWindowSound::WindowSoundSlot);
}

}  // namespace Fernhollow
