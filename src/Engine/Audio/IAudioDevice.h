#pragma once

#include <cstdint>

#include "Engine/Object/Object.h"

namespace Fernhollow::Engine {

class AudioClip;

/// The loudspeaker. Sources keep their own time, so the game behaves the same with any device or none.
class IAudioDevice : public virtual Object {
public:
    /// One playing of a clip. A voice that has ended may still be named; nothing happens then.
    using Voice = uint64_t;
    static constexpr Voice NoVoice = 0;

    /// The device that sources play through; null is silence.
    static IAudioDevice* Current();
    /// Keeps the device until the run ends.
    static void Use(IAudioDevice* device);

    /// The gain is linear, from 0 to 1. Gives `NoVoice` when the clip cannot be played.
    virtual Voice Play(const AudioClip& clip, bool loop, float gain) = 0;
    virtual void SetGain(Voice voice, float gain) = 0;
    virtual void Stop(Voice voice) = 0;
};

}  // namespace Fernhollow::Engine
