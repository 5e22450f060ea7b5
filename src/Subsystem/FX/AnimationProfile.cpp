/*
 * Builds the tweens that scale, move, turn and colour an object along the curves of a shared
 * profile. `GetFullTween` puts the parts at time 0 of one sequence, so they run side by side; each
 * can also be asked for alone. Position, rotation and colour go through `Follow`, which turns
 * plain progress into a curve's value and hands it to a setter, while scale reads its own curves.
 * Starts and pivots are fixed when a tween is made, so the object must already be in its starting
 * place. Only the end of a cubic path can move later.
 */
#include "Subsystem/FX/AnimationProfile.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "Architecture/Logger/Log.h"
#include "Architecture/Utils/BezierUtils.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphic.h"
#include "Engine/Tween/Tweens.h"

namespace Fernhollow {
namespace {

/// Shows a turn about the x and y axes by narrowing the object, on top of whatever scale others give it meanwhile.
class Foreshortening {
public:
    void Apply(SceneObject& object, Vec2 angles) {
        // A scale other than the one set last time came from elsewhere and becomes the new full
        // scale. On the first call `_applied` is empty, which compares as different, so the
        // object's present scale is taken.
        if (object.Scale() != _applied) _fullScale = object.Scale();
        // A turn about y narrows the width and one about x the height. At 60 degrees the factor is
        // 0.5; beyond 90 it is negative and the object appears mirrored.
        _applied = _fullScale * Vec2(std::cos(angles.y * DegreesToRadians), std::cos(angles.x * DegreesToRadians));
        object.SetScale(*_applied);
    }

private:
    Vec2 _fullScale{1};
    std::optional<Vec2> _applied;
};

/// Adds to each pivot's place across the axis in proportion to its place along it.
void Shear(int axis, Vec2 delta, std::span<Vec2> pivots) {
    const float run = std::abs(delta[axis]);
    // Without travel along the axis there is no slope, and the division below would be by zero.
    // Written this way, the test stops NaN as well.
    if (!(run > 0)) return;
    // With axis 0, a delta of (4, 2) and a pivot at (1, 0), y grows by 2 / 4 * 1 = 0.5, which puts
    // the pivot on the straight line to the end.
    for (Vec2& pivot : pivots) pivot[1 - axis] += delta[1 - axis] / run * pivot[axis];
}

}  // namespace

Sequence AnimationProfile::GetFullTween(SceneObject* transform, const AnimationOptions& options) const {
    const Sequence sequence = Sequence::Create();
    if (transform) {
        const Vec2 startScale = options.startScale.value_or(Vec2(1));
        const bool blends = options.startScale && options.endScale;
        sequence
            .Insert(0, blends ? GetScaleCurve(transform, startScale, *options.endScale)
                              : GetScaleCurve(transform, startScale))
            .Insert(0, GetPositionTween(transform, options.targetTransform, options.target))
            .Insert(0, GetRotationTween(*transform));
    }
    // Colour does not depend on the transform, so a sequence made without one can still have these
    // parts.
    if (options.sprite) sequence.Insert(0, GetColorTween(*options.sprite));
    if (options.image) sequence.Insert(0, GetColorTween(*options.image));
    return sequence;
}

Tween AnimationProfile::GetScaleCurve(SceneObject* transform, Vec2 startScale) const {
    // The factors multiply the start: a start of 2 and a factor of 1.5 give 3.
    return ScaleBy(transform, [=](Vec2 factors) { return startScale * factors; });
}

Tween AnimationProfile::GetScaleCurve(SceneObject* transform, Vec2 startScale, Vec2 endScale) const {
    // Factor 0 gives the start and 1 the end. From 1 to 3, a factor of 1.2 overshoots to 3.4.
    return ScaleBy(transform, [=](Vec2 factors) { return startScale + (endScale - startScale) * factors; });
}

Vec3 AnimationProfile::EvaluateScales(float progress) const {
    return {scaleCurveX.Evaluate(progress), scaleCurveY.Evaluate(progress), scaleCurveZ.Evaluate(progress)};
}

template <class ScaleFor>
Tween AnimationProfile::ScaleBy(SceneObject* transform, ScaleFor scaleFor) const {
    // Checked before the kind, so a missing transform throws even when the profile has no scale.
    if (!transform) throw std::invalid_argument("A scale tween needs a transform");
    if (scaleType == ScaleCurveType::None) return {};
    // The callback holds a reference to the profile, which keeps its curves alive as long as the
    // tween may read them.
    return TweenValue(
        *transform, 0.0f, 1.0f, time, [self = Ref<const AnimationProfile>(this), transform, scaleFor](float progress) {
            const Vec3 factors = self->EvaluateScales(progress);
            // The z factor is dropped, as objects have a scale in two dimensions only.
            transform->SetScale(scaleFor(self->scaleType == ScaleCurveType::Uniform ? Vec2(factors.x) : Vec2(factors)));
        });
}

Tween AnimationProfile::GetPositionTween(SceneObject* transform, SceneObject* targetTransform,
                                         std::optional<Vec2> target) const {
    using enum PositionCurveType;
    // Unlike a scale tween, this one warns and returns an empty handle, and it does so even when
    // the kind is `None`.
    if (!transform) {
        Warn("Tween requires transform for tweening! Tween will not be created!");
        return {};
    }
    if (positionType == None) return {};
    if (positionType == Static) {
        if (target) Warn("Static position tween does not requires target transform! It will be ignored.");
        return CreateStaticCurve(*transform);
    }
    if (!target) {
        Warn(NameOf(positionType) + " tween requires target! Tween will not be created!");
        return {};
    }
    if (positionType == Linear) return CreateLinearCurve(*transform, *target);
    if (positionType == Quadratic) return CreateQuadraticCurve(*transform, *target);
    // Whatever kind is left at this point is treated as cubic.
    return CreateCubicCurve(*transform, targetTransform, *target);
}

Tween AnimationProfile::CreateStaticCurve(SceneObject& transform) const {
    // This path is in local space, so it moves along with the parent. The other kinds work in
    // world space, where their target is given.
    const Vec2 start = transform.LocalPosition();
    const Vec2 end = start + positionShift;
    return Follow(transform, positionCurve,
                  [&transform, start, end](float t) { transform.SetLocalPosition(Lerp(start, end, t)); });
}

Tween AnimationProfile::CreateLinearCurve(SceneObject& transform, Vec2 end) const {
    // Read when the tween is made and not when it first runs, so an object moved in between jumps
    // back to this place.
    const Vec2 start = transform.Position();
    return Follow(transform, positionCurve, [&transform, start, end](float t) {
        transform.SetPosition(BezierUtils::EvaluateLinear(start, end, t));
    });
}

Tween AnimationProfile::CreateQuadraticCurve(SceneObject& transform, Vec2 end) const {
    const Vec2 start = transform.Position();
    Vec2 pivot = bezierPivot1;
    // The pivot is fitted while it is still an offset. Adding the start or end first would scale
    // and mirror that position too.
    FitPivots(end - start, {&pivot, 1});
    pivot += pivotRelativeToStart ? start : end;
    return Follow(transform, positionCurve, [&transform, start, end, pivot](float t) {
        transform.SetPosition(BezierUtils::EvaluateQuadratic(start, end, pivot, t));
    });
}

Tween AnimationProfile::CreateCubicCurve(SceneObject& transform, SceneObject* targetTransform, Vec2 end) const {
    const Vec2 start = transform.Position();
    std::array pivots{bezierPivot1, bezierPivot2};
    FitPivots(end - start, pivots);
    pivots[0] += start;
    pivots[1] += end;
    // A weak reference, because the target may be destroyed while the tween is running.
    const Weak<SceneObject> followed = targetTransform;
    // The lambda is mutable so that the last end seen is kept between calls. The pivots stay where
    // the first end put them, even if the target moves.
    return Follow(transform, positionCurve, [&transform, start, end, pivots, followed](float t) mutable {
        // Once the target has gone, the path ends where it was last seen.
        if (followed) end = followed->Position();
        transform.SetPosition(BezierUtils::EvaluateCubic(start, end, pivots[0], pivots[1], t));
    });
}

void AnimationProfile::FitPivots(Vec2 delta, std::span<Vec2> pivots) const {
    // The order matters: the shear needs pivots already scaled to the travel, and it uses the
    // absolute run, which leaves the sign to the mirroring. Take a delta of (-4, 2) and a single
    // pivot of (0.5, 0), with `AxisX`, the horizontal aspect and `MirrorX`. Scaling gives (2, 0),
    // the shear (2, 1) and the mirror (-2, 1), halfway along the straight line.
    ApplyDistanceModification(delta, pivots);
    if (positionAspectType == PositionCurveAspectType::HorizontalAspect) ApplyCurveHorizontalAspect(delta, pivots);
    if (positionAspectType == PositionCurveAspectType::VerticalAspect) ApplyCurveVerticalAspect(delta, pivots);
    ApplyMirrorModification(delta, pivots);
}

void AnimationProfile::ApplyDistanceModification(Vec2 delta, std::span<Vec2> pivots) const {
    using enum PositionCurveScaleType;
    // Cubic paths are tuned to the horizontal distance on both axes.
    const Vec2 distance = glm::abs(pivots.size() > 1 ? Vec2(delta.x) : delta);
    for (Vec2& pivot : pivots) {
        if (positionScaleType == AxisX || positionScaleType == AxisBoth) pivot.x *= distance.x;
        // For a cubic path with a delta of (10, 2), a pivot y of 0.5 becomes 5 and not 1.
        if (positionScaleType == AxisY || positionScaleType == AxisBoth) pivot.y *= distance.y;
        // This uses the true length for both kinds of path: a delta of (3, 4) multiplies the pivot
        // by 5.
        if (positionScaleType == Distance) pivot *= glm::length(delta);
    }
}

void AnimationProfile::ApplyCurveHorizontalAspect(Vec2 delta, std::span<Vec2> pivots) {
    Shear(0, delta, pivots);
}

void AnimationProfile::ApplyCurveVerticalAspect(Vec2 delta, std::span<Vec2> pivots) {
    Shear(1, delta, pivots);
}

void AnimationProfile::ApplyMirrorModification(Vec2 delta, std::span<Vec2> pivots) const {
    using enum PositionCurveMirrorType;
    // Only travel towards the negative side is flipped, so pivots are written for a path that goes
    // right and up.
    const bool flipsX = delta.x < 0 && (positionMirrorType == MirrorX || positionMirrorType == MirrorBoth);
    const bool flipsY = delta.y < 0 && (positionMirrorType == MirrorY || positionMirrorType == MirrorBoth);
    for (Vec2& pivot : pivots) pivot *= Vec2(flipsX ? -1 : 1, flipsY ? -1 : 1);
}

Tween AnimationProfile::GetRotationTween(SceneObject& transform) const {
    using enum RotationCurveType;
    if (rotationType == None) return {};
    // Each comparison gives 0 or 1, so `RotateY` with an angle of 90 becomes (0, 90, 0). For
    // `RotateWorld` the axis is all zeros and goes unused.
    const Vec3 axis(rotationType == RotateX, rotationType == RotateY, rotationType == RotateZ);
    const Vec3 from = rotationType == RotateWorld ? startAngleFull : axis * startAngle;
    const Vec3 to = rotationType == RotateWorld ? endAngleFull : axis * endAngle;
    // The z angle is a real rotation, while x and y can only be suggested through the scale.
    // `RotateWorld` does both.
    const bool spins = rotationType == RotateZ || rotationType == RotateWorld;
    const bool tilts = rotationType != RotateZ;
    // The foreshortening lives inside the lambda, so each tween remembers its own full scale from
    // one call to the next.
    return Follow(transform, angleCurve, [=, &transform, foreshortening = Foreshortening()](float share) mutable {
        const Vec3 angles = Lerp(from, to, share);
        if (spins) transform.SetRotation(angles.z);
        if (tilts) foreshortening.Apply(transform, Vec2(angles));
    });
}

Tween AnimationProfile::GetColorTween(Graphic& graphic) const {
    if (colorType == ColorCurveType::None) return {};
    // The bare `this` is enough here, because `Follow` stores a counted reference to the profile
    // beside the callback.
    return Follow(graphic, colorCurve, [this, &graphic](float share) {
        graphic.SetColor(colorType == ColorCurveType::Colors ? Lerp(startColor, endColor, share)
                                                             : gradient.Evaluate(share));
    });
}

template <class Apply>
Tween AnimationProfile::Follow(const Object& target, const Curve& curve, Apply apply) const {
    const Ref<const AnimationProfile> owner = this;
    // The curve is captured by reference, so it has to be a member of this profile, which `owner`
    // keeps alive.
    return TweenValue(target, 0.0f, 1.0f, time, [owner, &curve, apply = std::move(apply)](float progress) mutable {
        apply(curve.Evaluate(progress));
    });
}

void AnimationProfile::Warn(std::string_view problem) const {
    Log::Warning("AnimationProfile '{0}': {1}", AssetName, problem);
}

DESCRIBE(AnimationProfile) {
    using Self = AnimationProfile;
    type.Field("slot", &Self::slot)
        .Field("time", &Self::time)
        .Field("speedFactorFrom", &Self::speedFactorFrom)
        .Field("speedFactorTo", &Self::speedFactorTo)
        .Field("scaleType", &Self::scaleType)
        .Field("scaleCurveX", &Self::scaleCurveX)
        .Field("scaleCurveY", &Self::scaleCurveY)
        .Field("scaleCurveZ", &Self::scaleCurveZ)
        .Field("positionType", &Self::positionType)
        .Field("positionShift", &Self::positionShift)
        .Field("pivotRelativeToStart", &Self::pivotRelativeToStart)
        .Field("bezierPivot1", &Self::bezierPivot1)
        .Field("bezierPivot2", &Self::bezierPivot2)
        .Field("positionMirrorType", &Self::positionMirrorType)
        .Field("positionScaleType", &Self::positionScaleType)
        .Field("positionAspectType", &Self::positionAspectType)
        .Field("positionCurve", &Self::positionCurve)
        .Field("colorType", &Self::colorType)
        .Field("startColor", &Self::startColor)
        .Field("endColor", &Self::endColor)
        .Field("gradient", &Self::gradient)
        .Field("colorCurve", &Self::colorCurve)
        .Field("rotationType", &Self::rotationType)
        .Field("startAngle", &Self::startAngle)
        .Field("endAngle", &Self::endAngle)
        .Field("startAngleFull", &Self::startAngleFull)
        .Field("endAngleFull", &Self::endAngleFull)
        .Field("angleCurve", &Self::angleCurve);
}

}  // namespace Fernhollow
