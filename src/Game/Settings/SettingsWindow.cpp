/*
 * Lets two toggles switch the music and sound volumes. Showing the window sets the toggles from
 * the current volumes and then listens to them; hiding it stops the listening.
 */
#include "Game/Settings/SettingsWindow.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/Audio/SoundCoreManager.h"
#include "Subsystem/UI/Widgets/SettingsToggle.h"

namespace Fernhollow {

void SettingsWindow::Construct(SoundCoreManager& soundCoreManager) {
    _soundCoreManager = soundCoreManager;
}

void SettingsWindow::Show() {
    UIWindow::Show();
    // Comes before the listeners are added, so that showing the window cannot write a volume back:
    // 0.5 shows as on and stays 0.5.
    CheckToggles();
    _musicToggle->OnValueChanged.Add(this, &SettingsWindow::ChangeMusicVolume);
    _soundToggle->OnValueChanged.Add(this, &SettingsWindow::ChangeSFXVolume);
}

void SettingsWindow::Hide(bool instant) {
    UIWindow::Hide(instant);
    CleanUp();
}

void SettingsWindow::CheckToggles() {
    _musicToggle->SetIsOn(_soundCoreManager->VolumeMusic() > 0);
    _soundToggle->SetIsOn(_soundCoreManager->VolumeSFX() > 0);
}

void SettingsWindow::ChangeMusicVolume(bool on) {
    // Only 0 and 1 are written. A volume of 0.5 that is switched off and on again comes back as 1.
    _soundCoreManager->SetVolumeMusic(on ? 1 : 0);
}

void SettingsWindow::ChangeSFXVolume(bool on) {
    _soundCoreManager->SetVolumeSFX(on ? 1 : 0);
}

void SettingsWindow::CleanUp() {
    _musicToggle->OnValueChanged.RemoveAll(this);
    _soundToggle->OnValueChanged.RemoveAll(this);
}

DESCRIBE(SettingsWindow) {
    type.Field("_musicToggle", &SettingsWindow::_musicToggle).Field("_soundToggle", &SettingsWindow::_soundToggle);
}

}  // namespace Fernhollow
