/*
 * Turns keyframes into poses. `PoseKeys::Apply` samples each curve at one time and combines it
 * with the resting pose: position and rotation are added, scale multiplies, and alpha replaces.
 * Keys must be in order of time, as nothing here sorts them.
 */
#include "Engine/Animation/PoseKeys.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {
namespace {

float ValueAt(const std::vector<Keyframe>& keys, float time, float withoutKeys) {
    if (keys.empty()) return withoutKeys;
    // Of keys with equal times the last one counts, so the stretch interpolated below is never
    // empty.
    const auto next = std::ranges::find_if(keys, [time](const Keyframe& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Keyframe& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    // The ease belongs to the key being approached. From 0 at 1 s to 10 at 3 s, a linear ease
    // gives 2.5 at 1.5 s.
    return Lerp(last.value, next->value, Evaluate(next->ease, InverseLerp(last.time, next->time, time)));
}

}  // namespace

Pose Pose::Blend(const Pose& from, const Pose& to, float t) {
    // Turns the short way: from 350 to 10 the remainder is -20, so the angle runs from -10 to 10.
    const float turn = std::remainder(from.rotation - to.rotation, 360.0f);
    return {Lerp(from.position, to.position, t), to.rotation + turn * (1 - t), Lerp(from.scale, to.scale, t),
            Lerp(from.alpha, to.alpha, t)};
}

Affine Pose::ToParent() const {
    // Each axis is scaled before it is turned, so an uneven scale does not skew the object.
    return {Rotated({scale.x, 0}, rotation), Rotated({0, scale.y}, rotation), position};
}

void PoseKeys::Apply(const Pose& rest, float time, Pose& pose) const {
    if (!x.empty()) pose.position.x = rest.position.x + ValueAt(x, time, 0);
    if (!y.empty()) pose.position.y = rest.position.y + ValueAt(y, time, 0);
    if (!rotation.empty()) pose.rotation = rest.rotation + ValueAt(rotation, time, 0);
    if (Scales()) {
        // A resting scale of 2 with `scale` 1.5 and `scaleX` 0.5 gives 1.5 across and 3 up.
        pose.scale = rest.scale * ValueAt(scale, time, 1) * Vec2(ValueAt(scaleX, time, 1), ValueAt(scaleY, time, 1));
    }
    pose.alpha = ValueAt(alpha, time, pose.alpha);
}

float PoseKeys::LastKeyTime() const {
    float last = 0;
    for (const auto* keys : {&x, &y, &rotation, &scale, &scaleX, &scaleY, &alpha}) {
        if (!keys->empty()) last = std::max(last, keys->back().time);
    }
    return last;
}

float AnimationTime(float elapsed, float length, bool loop) {
    // At 2.5 s of a 2 s clip, a loop is at 0.5 and any other clip stays at 2. The length test
    // avoids `fmod` by zero.
    return loop && length > 0 ? std::fmod(elapsed, length) : std::min(elapsed, length);
}

DESCRIBE(Keyframe) {
    type.Field("time", &Keyframe::time).Field("value", &Keyframe::value).Field("ease", &Keyframe::ease);
}

DESCRIBE(PoseKeys) {
    type.Field("x", &PoseKeys::x)
        .Field("y", &PoseKeys::y)
        .Field("rotation", &PoseKeys::rotation)
        .Field("scale", &PoseKeys::scale)
        .Field("scaleX", &PoseKeys::scaleX)
        .Field("scaleY", &PoseKeys::scaleY)
        .Field("alpha", &PoseKeys::alpha);
}

}  // namespace Fernhollow::Engine
