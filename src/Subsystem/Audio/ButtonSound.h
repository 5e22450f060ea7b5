#pragma once

#include "Engine/Scene/Component.h"
#include "Subsystem/Audio/SoundSlot.h"

namespace Fernhollow {

class SoundCoreManager;

/// Plays a sound when the button or toggle on its object is clicked. A button that is shown where there is no sound
/// service, as before the game has booted, stays silent.
class ButtonSound final : public Component {
public:
    void Construct(SoundCoreManager* soundManager);

    SoundSlot slot = SoundSlot::UIButtonClick;

private:
    void WhenStarted() override;
    void HandleClick();

    Weak<SoundCoreManager> _soundManager;
};

}  // namespace Fernhollow
