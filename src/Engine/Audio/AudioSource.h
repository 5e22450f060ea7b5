#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/IAudioDevice.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {

/// Plays one clip at a time, and stops when it is disabled. It follows real time whether or not there is a device.
class AudioSource final : public Component {
public:
    /// These two are read by `Play`.
    Ref<AudioClip> clip;
    bool loop = false;
    Ref<AudioMixerGroup> group;
    bool playOnEnable = false;

    /// Linear, from 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// From the clip's start. Without a clip, or while disabled, it only stops.
    void Play();
    void Stop();
    /// True for at least the frame after `Play`, so that whoever polls it sees even the shortest clip.
    bool IsPlaying() const { return _playing; }

private:
    friend Description<AudioSource>;

    void WhenEnabled() override;
    void WhenDisabled() override { Stop(); }
    void LateUpdate() override;

    float Gain() const;
    void SendGain();

    float _volume = 1;
    bool _playing = false;
    int64_t _startFrame = 0;
    float _endTime = 0;
    float _sentGain = 0;
    IAudioDevice::Voice _voice = IAudioDevice::NoVoice;
};

}  // namespace Fernhollow::Engine
