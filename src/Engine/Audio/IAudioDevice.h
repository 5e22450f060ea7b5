// The loudspeaker. Sources keep their own time, so the game behaves the same with any device or none.
#pragma once

#include <cstdint>

namespace Fernhollow::Engine {

class AudioClip;

class IAudioDevice {
public:
    /// One playing of a clip. A voice that has ended may still be named; nothing happens then.
    using Voice = std::uint64_t;
    static constexpr Voice NoVoice = 0;

    /// The device that sources play through, or none for silence. A device is current for as long as it lives.
    static IAudioDevice* Current() { return _current; }

    IAudioDevice() { _current = this; }
    IAudioDevice(const IAudioDevice&) = delete;
    virtual ~IAudioDevice() {
        if (_current == this) _current = nullptr;
    }

    /// The gain is linear, from 0 to 1. Gives NoVoice when the clip cannot be played.
    virtual Voice Play(const AudioClip& clip, bool loop, float gain) = 0;
    virtual void SetGain(Voice voice, float gain) = 0;
    virtual void Stop(Voice voice) = 0;
    /// Holds every voice where it is, as while the game is minimised.
    virtual void SetPaused(bool paused) = 0;

private:
    static inline IAudioDevice* _current = nullptr;
};

}  // namespace Fernhollow::Engine
