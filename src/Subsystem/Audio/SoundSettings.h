#pragma once

#include "Subsystem/AssetsManager/ModuleSettings.h"
#include "Subsystem/Audio/SoundProfile.h"

namespace Fernhollow {

/// What each sound slot plays, and how the player's volumes reach the mixer.
class SoundSettings final : public ModuleSettings {
public:
    /// Makes a volume of 0 come out as the mixer's silence.
    static constexpr float DefaultVolumeAspect = 80.0f / 3;

    /// Turns a volume from 0 to 1 into decibels: 1 is 0, and 0 is three times the aspect below that.
    static float ConvertVolume(float volume, float aspect);

    Ref<AudioMixer> mixer;
    float volumeAspect = DefaultVolumeAspect;
    /// The seconds of a cross-fade.
    float musicChangeDuration = 5;
    KeyDictionary<SoundSlot, SoundProfile> ProfileBySlot;
};

}  // namespace Fernhollow
