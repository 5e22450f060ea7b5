/*
 * Declares a window with two toggles over the sound manager's volumes, and the window type that
 * goes with it. Construct must come before Show, because Show reads the volumes. Show and Hide
 * enclose the time in which the toggles are listened to.
 */
#pragma once

#include "Subsystem/UI/UIWindow.h"
#include "Subsystem/UI/UIWindowType.h"

namespace Fernhollow {

class SettingsToggle;
class SoundCoreManager;

struct SettingsWindowType : UIWindowType {
    static inline const MultiEnum SettingsWindow{ENUM_NAME, "SettingsWindow"};
};

/// Switches the music and the sounds on and off.
class SettingsWindow final : public UIWindow {
public:
    void Construct(SoundCoreManager& soundCoreManager);
    void Show() override;
    void Hide(bool instant) override;

private:
    friend Description<SettingsWindow>;

    void CheckToggles();
    void ChangeMusicVolume(bool on);
    void ChangeSFXVolume(bool on);
    void CleanUp();

    Weak<SettingsToggle> _musicToggle;
    Weak<SettingsToggle> _soundToggle;
    Weak<SoundCoreManager> _soundCoreManager;
};

}  // namespace Fernhollow
