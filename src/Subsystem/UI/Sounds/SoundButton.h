#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"
#include "Subsystem/Audio/SoundSlot.h"

namespace Fernhollow::Engine {
class Selectable;
}

namespace Fernhollow {

class SoundCoreManager;

/// Plays one sound at a press and another at the release, unless its control is out of use.
class SoundButton final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void Construct(SoundCoreManager& soundCoreManager);
    void OnPointerDown(const PointerEvent&) override { Play(OnPressSlot); }
    void OnPointerUp(const PointerEvent&) override { Play(OnReleaseSlot); }

    SoundSlot OnPressSlot = SoundSlot::None;
    SoundSlot OnReleaseSlot = SoundSlot::None;

private:
    friend Description<SoundButton>;

    void WhenStarted() override;
    void Play(SoundSlot slot);

    /// The control on the same object, if any, unless set.
    Weak<Selectable> _target;
    Weak<SoundCoreManager> _soundCoreManager;
};

}  // namespace Fernhollow
