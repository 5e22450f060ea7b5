/*
 * Keeps the playing state by the unscaled clock and mirrors it to the device, if there is one.
 * Play sets the end time and takes a voice, LateUpdate sends gain changes and notices the end, and
 * Stop cuts the voice off.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/System/Maths/Math.h"
#include "Engine/System/Time/Time.h"

namespace Fernhollow::Engine {

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    SendGain();
}

void AudioSource::Play() {
    // Comes before the checks, so a call that cannot play still ends the old sound.
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    _playing = true;
    _startFrame = Time::Frame();
    // A loop never reaches its end time, so only Stop ends it.
    _endTime = loop ? std::numeric_limits<float>::infinity() : Time::Unscaled() + clip->length;
    _sentGain = Gain();
    if (auto* device = IAudioDevice::Current()) _voice = device->Play(*clip, loop, _sentGain);
}

void AudioSource::Stop() {
    _playing = false;
    const auto voice = std::exchange(_voice, IAudioDevice::NoVoice);
    if (auto* device = IAudioDevice::Current(); device && voice != IAudioDevice::NoVoice) device->Stop(voice);
}

void AudioSource::WhenEnabled() {
    if (playOnEnable) Play();
}

void AudioSource::LateUpdate() {
    if (!_playing) return;
    SendGain();
    // A clip of length 0 started in frame 5 is past its end at once, but still counts as playing
    // until LateUpdate in frame 6.
    if (Time::Unscaled() < _endTime || Time::Frame() == _startFrame) return;
    // The device lags a little behind the frame clock, so the voice is left to end by itself.
    _playing = false;
    // Forgetting the voice keeps a later Play or Stop from cutting off its tail.
    _voice = IAudioDevice::NoVoice;
}

float AudioSource::Gain() const {
    return group ? _volume * group->Gain() : _volume;
}

void AudioSource::SendGain() {
    auto* device = IAudioDevice::Current();
    if (!device || _voice == IAudioDevice::NoVoice) return;
    const float gain = Gain();
    // The device hears only of changes: going from 1 to 0.5 is sent once, and later frames send
    // nothing.
    if (std::exchange(_sentGain, gain) != gain) device->SetGain(_voice, gain);
}

DESCRIBE(AudioSource) {
    type.Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("group", &AudioSource::group)
        .Field("volume", &AudioSource::_volume)
        .Field("playOnEnable", &AudioSource::playOnEnable);
}

}  // namespace Fernhollow::Engine
