#pragma once

#include "Engine/Animation/Timeline/Timeline.h"

namespace Fernhollow::Engine {

class AudioClip;

/// A track of sounds, bound to an `AudioSource`.
class AudioTrack final : public TimelineTrack {};

/// Plays a sound from its start. Without a duration it lasts as long as the sound.
class AudioTrackClip final : public TimelineClip {
public:
    Ref<AudioClip> clip;

    Ref<ClipBehaviour> CreateBehaviour() const override;
    float End() const override;
};

}  // namespace Fernhollow::Engine
