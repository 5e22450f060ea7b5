/*
 * Picks a clip from a slot's list and describes the data to reflection.
 */
#include "Subsystem/Audio/SoundProfile.h"

#include "Architecture/RandomUtilities/WeightedUtils.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

const WeightedSound* SoundProfile::Choose(int index) const {
    if (index < 0) return WeightedUtils::SelectRandomWeighted(sounds);
    // With 3 clips, index 4 gives the second, as 4 % 3 is 1. The empty check also prevents a
    // modulo by zero.
    return sounds.empty() ? nullptr : &sounds[index % sounds.size()];
}

DESCRIBE(WeightedSound) {
    type.Field("weight", &WeightedSound::weight).Field("clipRef", &WeightedSound::clipRef);
}

DESCRIBE(SoundProfile) {
    type.Field("slot", &SoundProfile::slot).Field("group", &SoundProfile::group).Field("sounds", &SoundProfile::sounds);
}

}  // namespace Fernhollow
