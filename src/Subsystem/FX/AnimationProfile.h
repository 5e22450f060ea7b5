#pragma once

#include <optional>
#include <span>

#include "Architecture/Collections/KeyDictionary.h"
#include "Engine/Object/Asset.h"
#include "Engine/System/Maths/Curve.h"
#include "Engine/System/Maths/Gradient.h"
#include "Engine/System/Maths/Math.h"
#include "Engine/Tween/Sequence.h"
#include "Subsystem/FX/AnimationSlots.h"
#include "Subsystem/FX/CurveTypes.h"

namespace Fernhollow {
namespace Engine {
class Graphic;
class SceneObject;
}  // namespace Engine

/// What one playing of an `AnimationProfile` may be given besides its object.
struct AnimationOptions {
    /// Where the path ends, in the world.
    std::optional<Vec2> target = {};
    /// Without it the scale starts from 1, whatever the object has, and `endScale` is ignored.
    std::optional<Vec2> startScale = {};
    std::optional<Vec2> endScale = {};
    /// These two are coloured.
    Graphic* sprite = nullptr;
    Graphic* image = nullptr;
    /// A cubic path follows this object if it moves.
    SceneObject* targetTransform = nullptr;
};

/// A designer's description of one short animation: how scale, place, rotation and colour change over `time`.
///
///     co_await profile.GetFullTween(&icon, {.target = counter.Position()});
///
/// A profile is shared and never changes. The curves carry the shape, so its tweens have no ease, and nothing that a
/// curve gives is clamped. Asking for a tween of a kind that is `None` gives an empty handle.
class AnimationProfile final : public Asset, public IKeyKeeper<AnimationSlots> {
public:
    AnimationSlots Key() const override { return slot; }

    /// All the parts that apply, together; an empty sequence when none does.
    Sequence GetFullTween(SceneObject* transform, const AnimationOptions& options = {}) const;

    /// With one scale the curves multiply it; with two they blend between them. Both throw without a transform.
    Tween GetScaleCurve(SceneObject* transform, Vec2 startScale) const;
    Tween GetScaleCurve(SceneObject* transform, Vec2 startScale, Vec2 endScale) const;
    Vec3 EvaluateScales(float progress) const;

    /// Warns when the arguments do not suit the kind of path. A path starts where the object is now.
    Tween GetPositionTween(SceneObject* transform, SceneObject* targetTransform, std::optional<Vec2> target) const;
    Tween CreateStaticCurve(SceneObject& transform) const;
    Tween CreateLinearCurve(SceneObject& transform, Vec2 end) const;
    Tween CreateQuadraticCurve(SceneObject& transform, Vec2 end) const;
    Tween CreateCubicCurve(SceneObject& transform, SceneObject* targetTransform, Vec2 end) const;

    /// The steps that fit the one or two pivots of a Bezier path to the travel `delta`.
    void ApplyDistanceModification(Vec2 delta, std::span<Vec2> pivots) const;
    static void ApplyCurveHorizontalAspect(Vec2 delta, std::span<Vec2> pivots);
    static void ApplyCurveVerticalAspect(Vec2 delta, std::span<Vec2> pivots);
    void ApplyMirrorModification(Vec2 delta, std::span<Vec2> pivots) const;

    Tween GetRotationTween(SceneObject& transform) const;
    Tween GetColorTween(Graphic& graphic) const;

    bool ScaleTypeOver(ScaleCurveType type) const { return scaleType >= type; }
    bool PositionTypeOver(PositionCurveType type) const { return positionType >= type; }

    AnimationSlots slot = AnimationSlots::None;
    /// Seconds.
    float time = 1;
    float speedFactorFrom = 1;
    float speedFactorTo = 1;

    ScaleCurveType scaleType = ScaleCurveType::None;
    /// A uniform scale uses only this one.
    Curve scaleCurveX{{{0, 1}, {1, 1}}};
    Curve scaleCurveY = scaleCurveX;
    Curve scaleCurveZ = scaleCurveX;

    PositionCurveType positionType = PositionCurveType::None;
    Vec2 positionShift{0};
    /// Whether a quadratic path's pivot is measured from the start instead of the end. A cubic path measures its
    /// first from the start and its second from the end.
    bool pivotRelativeToStart = false;
    Vec2 bezierPivot1{0};
    Vec2 bezierPivot2{0};
    PositionCurveMirrorType positionMirrorType = PositionCurveMirrorType::None;
    PositionCurveScaleType positionScaleType = PositionCurveScaleType::None;
    PositionCurveAspectType positionAspectType = PositionCurveAspectType::None;
    Curve positionCurve = Curve::Linear();

    ColorCurveType colorType = ColorCurveType::None;
    Color startColor;
    Color endColor;
    Gradient gradient;
    Curve colorCurve = Curve::Linear();

    RotationCurveType rotationType = RotationCurveType::None;
    float startAngle = 0;
    float endAngle = 0;
    /// About all three axes, for `RotateWorld`.
    Vec3 startAngleFull{0};
    Vec3 endAngleFull{0};
    Curve angleCurve{{{0, 1}, {1, 1}}};

private:
    /// Calls `apply` with the curve's value for as long as the target lives.
    template <class Apply>
    Tween Follow(const Object& target, const Curve& curve, Apply apply) const;
    /// Sets the scale that `scaleFor` makes of the curves' factors.
    template <class ScaleFor>
    Tween ScaleBy(SceneObject* transform, ScaleFor scaleFor) const;
    void FitPivots(Vec2 delta, std::span<Vec2> pivots) const;
    void Warn(std::string_view problem) const;
};

}  // namespace Fernhollow
