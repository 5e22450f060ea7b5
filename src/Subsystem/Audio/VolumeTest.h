#pragma once

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow {

/// A probe to put in a scene: holds the mixer's master volume at its own, to hear the volume curve.
class VolumeTest final : public Component {
public:
    Ref<AudioMixer> mixer;
    float volume = 0;

private:
    void Update() override;
};

}  // namespace Fernhollow
