#pragma once

#include <vector>

#include "Architecture/Collections/KeyDictionary.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Subsystem/AssetsManager/ReferencedAsset.h"
#include "Subsystem/Audio/SoundSlot.h"

namespace Fernhollow {

struct WeightedSound {
    float weight = 0;
    ReferencedAsset<AudioClip> clipRef;

    float Weight() const { return weight; }
};

/// The clips of one slot, and the mixer group that they play through.
class SoundProfile final : public Asset, public IKeyKeeper<SoundSlot> {
public:
    SoundSlot slot = SoundSlot::None;
    Ref<AudioMixerGroup> group;
    std::vector<WeightedSound> sounds;

    SoundSlot Key() const override { return slot; }

    /// By weight for a negative index; any other wraps around the list. Null when there are no clips.
    const WeightedSound* Choose(int index) const;
};

}  // namespace Fernhollow
