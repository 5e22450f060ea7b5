/*
 * Starts a sound on the bound AudioSource when its clip is entered and stops it when the clip is
 * left. Each playing has its own SoundBehaviour, which remembers the source between the two.
 */
#include "Engine/Animation/Timeline/AudioTrack.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {
namespace {

class SoundBehaviour final : public ClipBehaviour {
public:
    explicit SoundBehaviour(AudioClip* clip) : _clip(clip) {}

    void ProcessFrame(const ClipFrame& frame, Object* bound) override {
        // Later frames must not start the sound again.
        if (frame.previousTime != 0) return;
        _source = Cast<AudioSource>(bound);
        if (!_source) return;
        _source->clip = _clip;
        _source->loop = false;
        _source->Play();
    }

    void WhenLeft(const ClipFrame&) override {
        // If the source has since been given a different sound, that one plays on.
        if (_source && _source->clip.Get() == _clip) _source->Stop();
    }

private:
    Ref<AudioClip> _clip;
    Weak<AudioSource> _source;
};

}  // namespace

Ref<ClipBehaviour> AudioTrackClip::CreateBehaviour() const {
    return New<SoundBehaviour>(clip);
}

float AudioTrackClip::End() const {
    // A sound of 3 seconds that starts at 2 ends at 5.
    return duration == 0 && clip ? start + clip->length : start + duration;
}

DESCRIBE(AudioTrack) {}

DESCRIBE(AudioTrackClip) {
    type.Field("clip", &AudioTrackClip::clip);
}

}  // namespace Fernhollow::Engine
