#pragma once

#include <string>

#include "Core/CustomClips/BaseClipBehaviour.h"
#include "Engine/Animation/Skeleton/SkeletonGraphic.h"

namespace Fernhollow {

class SkeletonClipBehaviour final : public BaseClipBehaviour<SkeletonGraphic> {
public:
    std::string Animation;

private:
    void OnStart(const ClipFrame&, SkeletonGraphic* skeleton) override;
};

/// Starts an animation on the track's skeleton, which plays it once and keeps its last pose. Content writes
/// `{ __type: SkeletonClip, Animation: idle, duration: 2 }`.
class SkeletonClip final : public TimelineClip {
public:
    const SkeletonClipBehaviour& Template() const { return _template; }
    const std::string& Animation() const { return _template.Animation; }
    void SetAnimation(const std::string& name) { _template.Animation = name; }

    Ref<ClipBehaviour> CreateBehaviour() const override { return New<SkeletonClipBehaviour>(_template); }

private:
    SkeletonClipBehaviour _template;
};

/// A track of skeleton clips, bound to a `SkeletonGraphic`.
class SkeletonTrack final : public TimelineTrack {
public:
    const std::vector<Ref<TimelineClip>>& Clips() const { return clips; }
};

}  // namespace Fernhollow
