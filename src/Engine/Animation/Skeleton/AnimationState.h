#pragma once

#include <map>

#include "Engine/Animation/Skeleton/Skeleton.h"

namespace Fernhollow::Engine {

/// The animations that a skeleton is playing, one on each track. A higher track wins where both have keys.
class AnimationState final : public virtual Object {
public:
    explicit AnimationState(Skeleton& skeleton) : _skeleton(skeleton) {}

    /// Seconds over which the bones glide from where they are into a new animation.
    float mixDuration = 0.15f;

    /// Starts it from its beginning; without `loop` it stays at its end. An unknown name is logged and changes nothing.
    void SetAnimation(int track, std::string_view name, bool loop);
    /// Null for an empty track.
    const SkeletonAnimation* Current(int track) const;

    /// False when nothing has moved, so that a figure at rest need not be posed or drawn again.
    bool Advance(float seconds);
    /// Poses the bones and sets the slots that have keys.
    void Apply();

private:
    struct Track {
        const SkeletonAnimation* animation;
        bool loop;
        float time = 0;
    };

    void BeginMix();
    void ApplyTrack(const Track& track);

    Ref<Skeleton> _skeleton;
    std::map<int, Track> _tracks;
    std::vector<Pose> _mixFrom;
    float _mixLeft = 0;
    bool _changed = false;
};

}  // namespace Fernhollow::Engine
