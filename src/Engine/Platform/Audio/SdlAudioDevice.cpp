/*
 * Plays clips through SDL_mixer, opening the audio device on a background thread so that
 * construction need not wait for it. The outcome travels in `_state`, which CheckOpened polls in
 * the input phase until it can start playback or give the device up. Loops asked for before that
 * wait in `_held` under the voice number already handed out. A playing sound occupies one mixer
 * channel, and `_voices` records which voice has which channel, so that SetGain and Stop can find
 * it.
 */
#include "Engine/Platform/Audio/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Object/Console.h"
#include "Engine/Object/Ref.h"
#include "Engine/Platform/Audio/SoundStream.h"
#include "Engine/System/Application.h"
#include "Engine/System/Runtime.h"

namespace Fernhollow::Engine {
namespace {

/// About 12 ms, so that a tap is heard as it is felt.
constexpr int BufferFrames = 512;

// Gain 0.3 gives 38 of the mixer's 128 steps, and 1.7 is clamped to 128.
int MixerVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The mixer calls this one on its own thread. Nothing else touches a stream once it plays.
void ReadStream(int, void* buffer, int bytes, void* stream) {
    // The mixer counts in bytes and the stream in samples: 2048 bytes make a span of 1024.
    static_cast<SoundStream*>(stream)->Read({static_cast<std::int16_t*>(buffer), bytes / sizeof(std::int16_t)});
}

void CloseStream(int, void* stream) {
    delete static_cast<SoundStream*>(stream);
}

}  // namespace

void SdlAudioDevice::Install() {
    Use(New<SdlAudioDevice>());
}

// Waits for the opening thread only; held loops still start in CheckOpened.
void SdlAudioDevice::Settle() {
    auto* device = dynamic_cast<SdlAudioDevice*>(Current());
    if (device && device->_opener.joinable()) device->_opener.join();
}

SdlAudioDevice::SdlAudioDevice() : _silence(nullptr, &Mix_FreeChunk) {
    Application::Current().OnPause.Add(this, &SdlAudioDevice::SetPaused);
    Runtime::On(Phase::Input).Add(this, &SdlAudioDevice::CheckOpened);
    _opener = std::jthread([this] {
        Open();
        // SDL keeps an error text for each thread that calls it, which a thread it did not start must give back.
        SDL_TLSCleanup();
    });
}

SdlAudioDevice::~SdlAudioDevice() {
    // The thread writes to this object, so it must end before `_state` is read or any member goes.
    if (_opener.joinable()) _opener.join();
    // A failed opening has already shut down what it started.
    if (_state != State::Open) return;
    // Halting ends the channel effects, which deletes their streams, and lets go of the chunks.
    // These are then freed while the mixer is still open.
    Mix_HaltChannel(-1);
    _chunksByFile.clear();
    _silence.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Open() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No format changes are allowed, so streams can be mixed just as they are decoded.
    if (started && Mix_OpenAudioDevice(SoundStream::SampleRate, AUDIO_S16SYS, SoundStream::Channels, BufferFrames,
                                       nullptr, 0) == 0) {
        _state = State::Open;
        return;
    }
    // Taken on this thread, because SDL keeps error texts per thread, and before the shutdown call
    // can replace it. `_state` is set last, as CheckOpened reads `_failure` once it sees the
    // change.
    _failure = SDL_GetError();
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _state = State::Failed;
}

void SdlAudioDevice::CheckOpened() {
    const State state = _state;
    if (state == State::Opening) return;
    _checked = true;
    // The result is handled once, so the polling stops here.
    Runtime::On(Phase::Input).Remove(this, &SdlAudioDevice::CheckOpened);
    if (state == State::Open) return Start();

    Console::Message(fmt::format("Playing without sound: {}", _failure));
    _held.clear();
    // Another device may have been installed meanwhile, and that one stays.
    if (Current() == this) Use(nullptr);
}

void SdlAudioDevice::Start() {
    // Static because the quick-loaded chunk points at this buffer instead of copying it.
    static std::array<Uint8, 4096> zeros{};
    _silence.reset(Mix_QuickLoad_RAW(zeros.data(), zeros.size()));
    Mix_AllocateChannels(ChannelCount);
    if (_paused) Mix_Pause(-1);
    // Each loop keeps the voice its caller already has. They all loop, since Play holds nothing
    // else.
    for (const Held& held : std::exchange(_held, {})) Begin(held.voice, *held.clip, true, held.gain);
}

IAudioDevice::Voice SdlAudioDevice::Play(const AudioClip& clip, bool loop, float gain) {
    if (IsOpen()) return Begin(++_lastVoice, clip, loop, gain);
    // A one-shot is dropped rather than held, as it would sound late. After the check nothing is
    // held, because nobody would start it any more.
    if (_checked || !loop) return NoVoice;
    _held.push_back({++_lastVoice, &clip, gain});
    return _lastVoice;
}

void SdlAudioDevice::SetGain(Voice voice, float gain) {
    // A voice is either waiting or on a channel; a waiting one takes its new gain along when it
    // starts.
    if (Held* held = HeldOf(voice)) held->gain = gain;
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(gain));
}

void SdlAudioDevice::Stop(Voice voice) {
    std::erase_if(_held, [voice](const Held& held) { return held.voice == voice; });
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

IAudioDevice::Voice SdlAudioDevice::Begin(Voice voice, const AudioClip& clip, bool loop, float gain) {
    const int channel = Mix_GroupAvailable(-1);
    // With all channels busy the new sound is dropped, and none that plays is cut off.
    if (channel < 0) return NoVoice;
    // Set before playing, so that the first buffer does not go out at the volume of the channel's
    // previous sound.
    Mix_Volume(channel, MixerVolume(gain));
    if (!(clip.streamed ? PlayStreamed(channel, clip, loop) : PlayWhole(channel, clip, loop))) return NoVoice;
    // Overwrites the voice that had this channel before, so a late Stop with the old number cannot
    // hit the new sound.
    return _voices.at(channel) = voice;
}

SdlAudioDevice::Held* SdlAudioDevice::HeldOf(Voice voice) {
    const auto found = std::ranges::find(_held, voice, &Held::voice);
    return found == _held.end() ? nullptr : &*found;
}

void SdlAudioDevice::SetPaused(bool paused) {
    _paused = paused;
    if (IsOpen()) paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

bool SdlAudioDevice::PlayWhole(int channel, const AudioClip& clip, bool loop) {
    const std::string file = clip.Path().string();
    const auto [entry, isNew] = _chunksByFile.try_emplace(file, nullptr, &Mix_FreeChunk);
    Chunk& chunk = entry->second;
    // A failed load stays in the table as null, so the file is neither read nor reported again.
    if (isNew) chunk.reset(Mix_LoadWAV(file.c_str()));
    if (isNew && !chunk) Console::Error(fmt::format("Cannot read the sound {}: {}", file, Mix_GetError()));
    return chunk && Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0) >= 0;
}

// The mixer itself streams only one piece of music, and a cross-fade needs two. So a channel loops silence, and an
// effect on it writes the decoded sound over that.
bool SdlAudioDevice::PlayStreamed(int channel, const AudioClip& clip, bool loop) {
    auto stream = SoundStream::Open(clip.Path(), loop);
    if (!stream) {
        Console::Error(fmt::format("Cannot stream the sound {}", clip.Path().string()));
        return false;
    }
    // The silence loops without end, so a time limit must stop a one-shot: a length of 2.5 gives
    // 2500 ms, and -1 means no limit.
    const int milliseconds = loop ? -1 : static_cast<int>(clip.length * 1000);
    if (Mix_PlayChannelTimed(channel, _silence.get(), -1, milliseconds) < 0) return false;
    // The effect owns the stream from here on, and CloseStream deletes it when the channel
    // finishes or is halted.
    Mix_RegisterEffect(channel, &ReadStream, &CloseStream, stream.release());
    return true;
}

int SdlAudioDevice::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(_voices, voice);
    // The position in `_voices` is the channel number; -1 stands for NoVoice and for a voice whose
    // channel was reused.
    return voice == NoVoice || found == _voices.end() ? -1 : static_cast<int>(found - _voices.begin());
}

}  // namespace Fernhollow::Engine
