/*
 * Turns named decibel volumes into the linear gain of a group. Nothing is cached: each query looks
 * up the parameter and climbs through the parents, so a changed volume counts from the next query
 * on.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
    float* parameter = parameters.Find(name);
    if (parameter) *parameter = decibels;
    return parameter;
}

std::optional<float> AudioMixer::GetFloat(const std::string& name) const {
    const float* parameter = parameters.Find(name);
    return parameter ? std::optional(*parameter) : std::nullopt;
}

float AudioMixerGroup::Gain() const {
    // A missing mixer or parameter counts as 0 dB, a factor of 1.
    const float decibels = mixer ? mixer->GetFloat(parameter).value_or(0) : 0;
    // A computed volume of zero may land a hair above the floor.
    const float gain = decibels > AudioMixer::Silence + 0.01f ? std::pow(10.0f, decibels / 20) : 0;
    // At -20 dB the factor is 0.1, and under a parent at -20 dB it is 0.01. The parents must not
    // form a loop.
    return parent ? gain * parent->Gain() : gain;
}

DESCRIBE(AudioMixer) {
    type.Field("parameters", &AudioMixer::parameters);
}

DESCRIBE(AudioMixerGroup) {
    type.Field("mixer", &AudioMixerGroup::mixer)
        .Field("parameter", &AudioMixerGroup::parameter)
        .Field("parent", &AudioMixerGroup::parent);
}

}  // namespace Fernhollow::Engine
