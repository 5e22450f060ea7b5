/*
 * Converts volumes for the mixer and describes the settings to reflection.
 */
#include "Subsystem/Audio/SoundSettings.h"

#include <cmath>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

float SoundSettings::ConvertVolume(float volume, float aspect) {
    // The offset keeps the logarithm finite at 0: log10(0.001) is -3, which the default aspect of
    // 80 / 3 turns into -80. A volume of 0.5 gives about -8.
    return std::log10(Clamp01(volume) * 0.999f + 0.001f) * aspect;
}

DESCRIBE(SoundSettings, "Fernhollow.Subsystem.Audio.SoundSettings") {
    type.Field("mixer", &SoundSettings::mixer)
        .Field("volumeAspect", &SoundSettings::volumeAspect)
        .Field("musicChangeDuration", &SoundSettings::musicChangeDuration)
        .Field("ProfileBySlot", &SoundSettings::ProfileBySlot);
}

}  // namespace Fernhollow
