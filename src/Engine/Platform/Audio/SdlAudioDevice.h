#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "Engine/Audio/IAudioDevice.h"

struct Mix_Chunk;

namespace Fernhollow::Engine {

/// Plays clips on the computer's sound output, and holds them while the game is paused.
class SdlAudioDevice final : public IAudioDevice {
public:
    /// Makes it the device of this run. Without a sound output it says so once, and the game plays silently.
    static void Install();

    /// For `Install`, which has opened the mixer.
    SdlAudioDevice();
    ~SdlAudioDevice() override;

    Voice Play(const AudioClip& clip, bool loop, float gain) override;
    void SetGain(Voice voice, float gain) override;
    void Stop(Voice voice) override;

private:
    static constexpr int ChannelCount = 32;
    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    void SetPaused(bool paused);
    bool PlayWhole(int channel, const AudioClip& clip, bool loop);
    bool PlayStreamed(int channel, const AudioClip& clip, bool loop);
    /// -1 once the voice's channel has gone to another.
    int ChannelOf(Voice voice) const;

    std::unordered_map<std::string, Chunk> _chunksByFile;
    Chunk _silence;
    std::array<Voice, ChannelCount> _voices{};
    Voice _lastVoice = NoVoice;
};

}  // namespace Fernhollow::Engine
