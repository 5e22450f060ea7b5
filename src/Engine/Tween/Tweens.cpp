/*
 * Builds tweens of a scene object's transform. Plain moves bind a getter and a setter to
 * `TweenProperty`, and single axes write one component of a pair. Paths, punches and shakes go
 * through `TweenShape`, which stores the property's value when the tween begins and then sets the
 * property from that value and the progress.
 */
#include "Engine/Tween/Tweens.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Maths/Random.h"

namespace Fernhollow::Engine {
namespace {

constexpr auto SetScale = static_cast<void (Transform::*)(Vec2)>(&Transform::SetScale);

Tween TweenAxis(SceneObject& object, auto getter, auto setter, int axis, float to, float duration) {
    if (axis != 0 && axis != 1) throw std::out_of_range("An axis is 0 or 1");
    // Reads the pair afresh on each write, so that another tween can move the other axis at the
    // same time.
    const auto write = [&object, getter, setter, axis](float value) {
        Vec2 both = (object.*getter)();
        both[axis] = value;
        (object.*setter)(both);
    };
    return TweenTo(object, [&object, getter, axis] { return (object.*getter)()[axis]; }, write, to, duration);
}

/// Sets a property to `shape(its value when the tween began, progress)`.
template <class T>
Tween TweenShape(SceneObject& object, T (Transform::*getter)() const, void (Transform::*setter)(T), float duration,
                 auto shape) {
    // Owned by both lambdas together, so that `write` reads what `begin` stored, long after this
    // call has returned.
    const auto start = std::make_shared<T>();
    const auto begin = [&object, getter, start] {
        *start = (object.*getter)();
        // The tween itself runs from 0 to 1; the property's own value only goes into `start`.
        return 0.0f;
    };
    const auto write = [&object, setter, start, shape](float progress) { (object.*setter)(shape(*start, progress)); };
    return TweenTo(object, begin, write, 1.0f, duration);
}

// Only the offset from the start varies, so the property is back at its start value at the end,
// where `Punch` is 0.
template <class T>
auto PunchShape(T amount, int swings, float elasticity) {
    return [=](T start, float progress) { return start + amount * Punch(progress, swings, elasticity); };
}

// Walks the legs between the points, with progress measured by length. From (0, 0) through (3, 0)
// and (3, 1) the length is 4; progress 0.5 leaves 2, less than the first leg of 3, and gives (2,
// 0). Without points the start comes back.
Vec2 AlongPath(Vec2 start, std::span<const Vec2> points, float progress) {
    // Ends exactly on the last point, whatever rounding the summed legs bring.
    if (progress >= 1 && !points.empty()) return points.back();
    float length = 0;
    for (size_t i = 0; i < points.size(); ++i) length += glm::distance(i == 0 ? start : points[i - 1], points[i]);

    float left = length * std::max(progress, 0.0f);
    for (const Vec2& point : points) {
        const float leg = glm::distance(start, point);
        // Strictly less, so a leg of no length is skipped and never divides by zero.
        if (left < leg) return Lerp(start, point, left / leg);
        left -= leg;
        start = point;
    }
    return start;
}

}  // namespace

Tween TweenPosition(SceneObject& object, Vec2 to, float duration) {
    return TweenProperty(object, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween TweenLocalPosition(SceneObject& object, Vec2 to, float duration) {
    return TweenProperty(object, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween TweenAnchoredPosition(SceneObject& object, Vec2 to, float duration) {
    return TweenProperty(object, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, to, duration);
}

Tween TweenLocalAxis(SceneObject& object, int axis, float to, float duration) {
    return TweenAxis(object, &Transform::LocalPosition, &Transform::SetLocalPosition, axis, to, duration);
}

Tween TweenAnchoredAxis(SceneObject& object, int axis, float to, float duration) {
    return TweenAxis(object, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, axis, to, duration);
}

Tween TweenScale(SceneObject& object, Vec2 to, float duration) {
    return TweenProperty(object, &Transform::Scale, SetScale, to, duration);
}

Tween TweenScale(SceneObject& object, float to, float duration) {
    return TweenScale(object, Vec2(to), duration);
}

Tween TweenRotation(SceneObject& object, float degrees, float duration) {
    return TweenProperty(object, &Transform::Rotation, &Transform::SetRotation, degrees, duration);
}

Tween TweenSizeDelta(SceneObject& object, Vec2 to, float duration) {
    return TweenProperty(object, &Transform::SizeDelta, &Transform::SetSizeDelta, to, duration);
}

Tween TweenPath(SceneObject& object, std::vector<Vec2> points, float duration) {
    return TweenShape(object, &Transform::Position, &Transform::SetPosition, duration,
                      [points = std::move(points)](Vec2 start, float t) { return AlongPath(start, points, t); });
}

// A sine of `swings` half waves that alternate in sign and fade in steps. With 4 swings, progress
// 0.375 is 1.5 half waves: the strength is 1 - 1/4 = 0.75, the sine is -1, and the result is
// -0.5625 times `elasticity`. That factor scales only the swings below zero.
float Punch(float progress, int swings, float elasticity) {
    if (progress <= 0 || progress >= 1) return 0;
    const float halfWaves = progress * static_cast<float>(std::max(swings, 1));
    const float strength = 1 - std::floor(halfWaves) / static_cast<float>(std::max(swings, 1));
    const float swing = std::sin(halfWaves * std::numbers::pi_v<float>) * strength * strength;
    return swing < 0 ? swing * elasticity : swing;
}

Tween PunchScale(SceneObject& object, Vec2 amount, float duration, int swings, float elasticity) {
    return TweenShape(object, &Transform::Scale, SetScale, duration, PunchShape(amount, swings, elasticity));
}

Tween PunchPosition(SceneObject& object, Vec2 amount, float duration, int swings, float elasticity) {
    return TweenShape(object, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, duration,
                      PunchShape(amount, swings, elasticity));
}

Tween PunchRotation(SceneObject& object, float degrees, float duration, int swings, float elasticity) {
    return TweenShape(object, &Transform::Rotation, &Transform::SetRotation, duration,
                      PunchShape(degrees, swings, elasticity));
}

Tween ShakePosition(SceneObject& object, Vec2 strength, float duration, int shakes) {
    std::vector<Vec2> offsets;
    // The reach shrinks with each shake: of four, the first has the full strength and the last a
    // quarter. With none the object stays where it is.
    for (int left = shakes; left > 0; --left) {
        const float fading = static_cast<float>(left) / static_cast<float>(shakes);
        offsets.push_back(Random::Cosmetic().InsideUnitCircle() * strength * fading);
    }
    // The path ends at no offset, which brings the object back to where it began.
    offsets.emplace_back(0);
    return TweenShape(object, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, duration,
                      [offsets](Vec2 start, float t) { return start + AlongPath(Vec2(0), offsets, t); });
}

}  // namespace Fernhollow::Engine
