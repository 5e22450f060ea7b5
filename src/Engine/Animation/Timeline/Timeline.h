#pragma once

#include <vector>

#include "Engine/Object/Asset.h"
#include "Engine/Object/Ref.h"

namespace Fernhollow::Engine {

/// Where a clip stands, in its own time. `previousTime` is exactly 0 in the first frame after the clip is entered,
/// which happens again in every loop, and in no other.
struct ClipFrame {
    float previousTime = 0;
    float time = 0;
};

/// What a clip does during one playing of its timeline.
class ClipBehaviour : public virtual Object {
public:
    /// Each frame within the clip, and once even when a frame jumps over it. `bound` is its track's object, if any.
    virtual void ProcessFrame(const ClipFrame& frame, Object* bound) = 0;
    /// The player has passed the clip's end, or was stopped inside it.
    virtual void WhenLeft(const ClipFrame&) {}
};

/// A stretch of a track. Each kind of clip derives from it.
class TimelineClip : public virtual Object {
public:
    float start = 0;
    float duration = 0;

    virtual Ref<ClipBehaviour> CreateBehaviour() const = 0;
    virtual float End() const { return start + duration; }
};

/// Clips that act on one object, which the player binds to the track.
class TimelineTrack : public virtual Object {
public:
    std::vector<Ref<TimelineClip>> clips;

    /// The end of the last clip.
    float Duration() const;
};

/// Tracks that play side by side in a `TimelinePlayer`.
class Timeline final : public Asset {
public:
    std::vector<Ref<TimelineTrack>> tracks;

    /// That of the longest track.
    float Duration() const;
};

}  // namespace Fernhollow::Engine
