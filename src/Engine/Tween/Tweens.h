// The functions that make tweens: of any value, and of a scene object's placement. Those for colour, alpha and fill
// are in `GraphicTweens.h`.
#pragma once

#include <functional>

#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/ValueMotion.h"

namespace Fernhollow::Engine {

class SceneObject;

/// Hands `write` a float, vector or colour that runs between the two. It is never called once the target has gone, so
/// it may capture the target as a plain pointer.
template <class T, class Write>
Tween TweenValue(const Object& target, std::type_identity_t<T> from, T to, float duration, Write write) {
    const auto read = [from] { return from; };
    const auto motion = New<ValueMotion<T, decltype(read), Write>>(read, std::move(write), to, duration, true);
    return Tween(*motion).SetTarget(target).Play();
}

/// The same from whatever `read` gives when the tween begins.
template <class T, class Read, class Write>
Tween TweenTo(const Object& target, Read read, Write write, T to, float duration) {
    const auto motion = New<ValueMotion<T, Read, Write>>(std::move(read), std::move(write), to, duration, false);
    return Tween(*motion).SetTarget(target).Play();
}

/// The same for a getter and a setter: `TweenProperty(slider, &Slider::Value, &Slider::SetValue, 1.0f, 0.3f)`.
template <class Target, class T, class Getter, class Setter>
Tween TweenProperty(Target& target, Getter getter, Setter setter, T to, float duration) {
    return TweenTo<T>(target, std::bind_front(getter, &target), std::bind_front(setter, &target), to, duration);
}

/// In the world.
Tween TweenPosition(SceneObject& object, Vec2 to, float duration);
Tween TweenLocalPosition(SceneObject& object, Vec2 to, float duration);
Tween TweenAnchoredPosition(SceneObject& object, Vec2 to, float duration);
/// These two move along one axis (0 is x, 1 is y) and leave the other to whoever else sets it.
Tween TweenLocalAxis(SceneObject& object, int axis, float to, float duration);
Tween TweenAnchoredAxis(SceneObject& object, int axis, float to, float duration);
Tween TweenScale(SceneObject& object, Vec2 to, float duration);
Tween TweenScale(SceneObject& object, float to, float duration);
/// Not by the shortest way: 720 is two turns.
Tween TweenRotation(SceneObject& object, float degrees, float duration);
Tween TweenSizeDelta(SceneObject& object, Vec2 to, float duration);

/// Through places in the world, in straight lines at an even speed.
Tween TweenPath(SceneObject& object, std::vector<Vec2> points, float duration);

/// How far a punch is out: it swings to 1 and dies away, back at 0 at both ends. Elasticity is how much of the swings
/// to the other side is kept.
float Punch(float progress, int swings = 3, float elasticity = 1);

/// These end where they began. Kill one with completion before starting the next, or the object drifts.
Tween PunchScale(SceneObject& object, Vec2 amount, float duration, int swings = 3, float elasticity = 1);
Tween PunchPosition(SceneObject& object, Vec2 amount, float duration, int swings = 3, float elasticity = 1);
Tween PunchRotation(SceneObject& object, float degrees, float duration, int swings = 3, float elasticity = 1);
Tween ShakePosition(SceneObject& object, Vec2 strength, float duration, int shakes = 10);

}  // namespace Fernhollow::Engine
