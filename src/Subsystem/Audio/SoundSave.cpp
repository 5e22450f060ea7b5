/*
 * Describes the four volumes to reflection, under a type name given as text, which renaming the
 * class would not change.
 */
#include "Subsystem/Audio/SoundSave.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(SoundSave, "Fernhollow.Subsystem.Audio.SoundSave") {
    type.Field("volumeMaster", &SoundSave::volumeMaster)
        .Field("volumeMusic", &SoundSave::volumeMusic)
        .Field("volumeAmbient", &SoundSave::volumeAmbient)
        .Field("volumeSFX", &SoundSave::volumeSFX);
}

}  // namespace Fernhollow
