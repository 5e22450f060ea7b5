#pragma once

#include <optional>

#include "Engine/Object/Asset.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Object/Ref.h"

namespace Fernhollow::Engine {

/// Named volumes in decibels, which the groups follow.
class AudioMixer final : public Asset {
public:
    /// This and anything lower is silence.
    static constexpr float Silence = -80;

    OrderedMap<std::string, float> parameters;

    /// False, with nothing changed, for a name that the mixer does not have.
    bool SetFloat(const std::string& name, float decibels);
    std::optional<float> GetFloat(const std::string& name) const;
};

/// What a source plays through: one of the mixer's volumes, and then those of the groups above.
class AudioMixerGroup final : public Asset {
public:
    Ref<AudioMixer> mixer;
    std::string parameter;
    Ref<AudioMixerGroup> parent;

    /// The linear factor of all those volumes together.
    float Gain() const;
};

}  // namespace Fernhollow::Engine
