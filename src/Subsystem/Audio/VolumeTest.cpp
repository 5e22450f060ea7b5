/*
 * Writes the converted volume to the mixer on every update, so a changed volume is heard from the
 * next one.
 */
#include "Subsystem/Audio/VolumeTest.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/Audio/SoundSettings.h"

namespace Fernhollow {

void VolumeTest::Update() {
    mixer->SetFloat("VolumeMaster", SoundSettings::ConvertVolume(volume, SoundSettings::DefaultVolumeAspect));
}

DESCRIBE(VolumeTest) {
    type.Field("mixer", &VolumeTest::mixer).Field("volume", &VolumeTest::volume);
}

}  // namespace Fernhollow
