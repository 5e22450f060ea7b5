#pragma once

#include "Engine/Animation/Timeline/Timeline.h"
#include "Engine/Object/Event.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {

/// Plays a timeline in game time, handing each clip the object bound to its track. While disabled it stands still.
class TimelinePlayer final : public Component {
public:
    /// Read by `Play`.
    Ref<Timeline> timeline;
    bool loop = false;

    /// A timeline that does not loop has reached its end. `Stop` and `Play` do not raise it.
    Event<> OnStopped;

    void Bind(TimelineTrack& track, Object* object) { _bindings[track] = object; }

    /// From the start, leaving whatever was playing. The first clips are entered in the next update.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    float Position() const { return _position; }

private:
    struct RunningClip {
        Ref<TimelineTrack> track;
        Ref<TimelineClip> clip;
        Ref<ClipBehaviour> behaviour;
        ClipFrame frame;
        bool inside = false;
        bool passed = false;

        void Leave();
    };

    void Update() override;
    void WhenDestroyed() override { Stop(); }

    /// False when a clip stopped or restarted the player.
    bool MoveTo(float position);

    OrderedMap<Ref<TimelineTrack>, Weak<Object>> _bindings;
    /// Shared with a walk in progress, because a clip may stop the player.
    std::shared_ptr<std::vector<RunningClip>> _clips;
    float _duration = 0;
    float _position = 0;
    bool _playing = false;
};

}  // namespace Fernhollow::Engine
