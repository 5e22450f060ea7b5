#pragma once

#include <vector>

#include "Engine/System/Maths/Affine.h"
#include "Engine/Tween/Ease.h"

namespace Fernhollow::Engine {

/// Where a bone or an animated object stands in its parent, and how opaque it is.
struct Pose {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
    float alpha = 1;

    static Pose Blend(const Pose& from, const Pose& to, float t);

    Affine ToParent() const;
};

/// Content writes `[time, value]`, or `[time, value, OutBack]` to choose the ease that leads up to it.
struct Keyframe {
    float time = 0;
    float value = 0;
    Ease ease = Ease::InOutSine;
};

/// How one bone or object moves in an animation. Position and rotation are added to its resting pose and scale
/// multiplies it, so one animation suits several figures; alpha is given outright.
struct PoseKeys {
    std::vector<Keyframe> x;
    std::vector<Keyframe> y;
    std::vector<Keyframe> rotation;
    /// Both axes; `scaleX` and `scaleY` multiply it further.
    std::vector<Keyframe> scale;
    std::vector<Keyframe> scaleX;
    std::vector<Keyframe> scaleY;
    std::vector<Keyframe> alpha;

    /// Changes only the parts of the pose that have keys.
    void Apply(const Pose& rest, float time, Pose& pose) const;
    float LastKeyTime() const;
    bool Scales() const { return !scale.empty() || !scaleX.empty() || !scaleY.empty(); }
};

/// Where an animation of this length stands after some time: wrapped around, or held at its end.
float AnimationTime(float elapsed, float length, bool loop);

}  // namespace Fernhollow::Engine
