#pragma once

#include "Engine/Scene/Component.h"
#include "Subsystem/Audio/SoundSlot.h"

namespace Fernhollow {

class SoundCoreManager;
class UIWindow;

/// Plays a sound when a window has finished opening. Once disabled it never listens again, so it belongs on the
/// window's own object and not in its panel.
class OpenWindowSound final : public Component {
public:
    void Construct(SoundCoreManager& soundCoreManager);
    void PlayWindowSound();

    Weak<UIWindow> UiWindow;
    SoundSlot WindowSoundSlot = SoundSlot::None;

private:
    void WhenWoken() override;
    void WhenDisabled() override;

    Weak<SoundCoreManager> _soundCoreManager;
};

}  // namespace Fernhollow
