#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "Engine/Audio/IAudioDevice.h"
#include "Engine/Object/Ref.h"

struct Mix_Chunk;

namespace Fernhollow::Engine {

/// Plays clips on the computer's sound output, and holds them while the game is paused.
///
/// Finding and opening the output can take a tenth of a second, more when there is none, so it is done on a thread
/// of its own while the game starts. Until the output is open a looping clip is held, and starts when it opens; a
/// short clip played meanwhile is not heard.
class SdlAudioDevice final : public IAudioDevice {
public:
    /// Makes it the device of this run. Without a sound output it says so once, and goes: the game plays silently.
    static void Install();
    /// Waits until this run's device has finished opening: SDL must not be opened on one thread while it is closed on
    /// another, as the window does when it goes.
    static void Settle();

    /// Begins to open the output.
    SdlAudioDevice();
    ~SdlAudioDevice() override;

    /// True until the output has opened, or failed to, and a frame has seen it.
    bool IsOpening() const { return !_checked; }

    Voice Play(const AudioClip& clip, bool loop, float gain) override;
    void SetGain(Voice voice, float gain) override;
    void Stop(Voice voice) override;

private:
    static constexpr int ChannelCount = 32;
    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    enum class State { Opening, Open, Failed };

    /// A looping clip that waits for the output.
    struct Held {
        Voice voice;
        Ref<const AudioClip> clip;
        float gain;
    };

    /// On the opening thread: it touches nothing but the output and the two members it reports in.
    void Open();
    /// Once a frame until the opening has ended.
    void CheckOpened();
    void Start();
    bool IsOpen() const { return _checked && _state == State::Open; }
    Voice Begin(Voice voice, const AudioClip& clip, bool loop, float gain);
    Held* HeldOf(Voice voice);

    void SetPaused(bool paused);
    bool PlayWhole(int channel, const AudioClip& clip, bool loop);
    bool PlayStreamed(int channel, const AudioClip& clip, bool loop);
    /// -1 once the voice's channel has gone to another.
    int ChannelOf(Voice voice) const;

    std::unordered_map<std::string, Chunk> _chunksByFile;
    Chunk _silence;
    std::array<Voice, ChannelCount> _voices{};
    Voice _lastVoice = NoVoice;
    std::vector<Held> _held;
    bool _paused = false;
    bool _checked = false;

    /// Written by the opening thread before it sets the state.
    std::string _failure;
    std::atomic<State> _state = State::Opening;
    std::jthread _opener;
};

}  // namespace Fernhollow::Engine
