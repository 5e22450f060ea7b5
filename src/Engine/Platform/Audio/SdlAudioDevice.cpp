#include "Engine/Platform/Audio/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Object/Console.h"
#include "Engine/Object/Ref.h"
#include "Engine/Platform/Audio/SoundStream.h"
#include "Engine/System/Application.h"

namespace Fernhollow::Engine {
namespace {

/// About 12 ms, so that a tap is heard as it is felt.
constexpr int BufferFrames = 512;

int MixerVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The mixer calls this one on its own thread. Nothing else touches a stream once it plays.
void ReadStream(int, void* buffer, int bytes, void* stream) {
    static_cast<SoundStream*>(stream)->Read({static_cast<std::int16_t*>(buffer), bytes / sizeof(std::int16_t)});
}

void CloseStream(int, void* stream) {
    delete static_cast<SoundStream*>(stream);
}

}  // namespace

void SdlAudioDevice::Install() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No format changes are allowed, so streams can be mixed just as they are decoded.
    if (started && Mix_OpenAudioDevice(SoundStream::SampleRate, AUDIO_S16SYS, SoundStream::Channels, BufferFrames,
                                       nullptr, 0) == 0)
        return Use(New<SdlAudioDevice>());

    Console::Message(fmt::format("Playing without sound: {}", SDL_GetError()));
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudioDevice::SdlAudioDevice() : _silence(nullptr, &Mix_FreeChunk) {
    static std::array<Uint8, 4096> zeros{};
    _silence.reset(Mix_QuickLoad_RAW(zeros.data(), zeros.size()));
    Mix_AllocateChannels(ChannelCount);
    Application::Current().OnPause.Add(this, &SdlAudioDevice::SetPaused);
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    _chunksByFile.clear();
    _silence.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

IAudioDevice::Voice SdlAudioDevice::Play(const AudioClip& clip, bool loop, float gain) {
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return NoVoice;
    Mix_Volume(channel, MixerVolume(gain));
    if (!(clip.streamed ? PlayStreamed(channel, clip, loop) : PlayWhole(channel, clip, loop))) return NoVoice;
    return _voices.at(channel) = ++_lastVoice;
}

void SdlAudioDevice::SetGain(Voice voice, float gain) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(gain));
}

void SdlAudioDevice::Stop(Voice voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudioDevice::SetPaused(bool paused) {
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

bool SdlAudioDevice::PlayWhole(int channel, const AudioClip& clip, bool loop) {
    const std::string file = clip.Path().string();
    const auto [entry, isNew] = _chunksByFile.try_emplace(file, nullptr, &Mix_FreeChunk);
    Chunk& chunk = entry->second;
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
    const int milliseconds = loop ? -1 : static_cast<int>(clip.length * 1000);
    if (Mix_PlayChannelTimed(channel, _silence.get(), -1, milliseconds) < 0) return false;
    Mix_RegisterEffect(channel, &ReadStream, &CloseStream, stream.release());
    return true;
}

int SdlAudioDevice::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(_voices, voice);
    return voice == NoVoice || found == _voices.end() ? -1 : static_cast<int>(found - _voices.begin());
}

}  // namespace Fernhollow::Engine
