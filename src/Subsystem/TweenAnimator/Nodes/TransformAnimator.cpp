/*
 * Adds one tween that moves, turns or scales an object, either as a whole vector or along one
 * axis. Before adding it, the node may replace its stored start and end with values read from the
 * anchors or the object, so building a sequence can change the node itself.
 */
#include "Subsystem/TweenAnimator/Nodes/TransformAnimator.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/TweenAnimator/Accessors/TransformHelper.h"

namespace Fernhollow {

using namespace TransformHelper;

void TransformAnimator::AppendTo(const Sequence& sequence) {
    DataTypesExtensions::IsVector3(type) ? AppendVector(sequence) : AppendAxis(sequence);
}

void TransformAnimator::AppendAxis(const Sequence& sequence) {
    const FloatGetter current = GetTransformFloatGetter(type, *target, local);
    // The getter is empty for a kind that is not a single axis, and calling it then would throw.
    if (startFromSelf && current) floatStartValue = current();
    InsertTween(sequence, *target, GetTransformFloatSetter(type, *target, local), floatStartValue, floatEndValue);
}

void TransformAnimator::AppendVector(const Sequence& sequence) {
    // Runs before the start is taken from the object, so with both options on the tween goes from
    // the object's own value to the end anchor.
    if (mode == TransformAnimatorMode::Anchors) {
        vectorStartValue = Vec3(startAnchor->Position(), 0);
        vectorEndValue = Vec3(endAnchor->Position(), 0);
    }
    // Anchor places are world positions, so the getter and setter must both use world space too,
    // whatever `local` says.
    const bool inLocalSpace = local && mode == TransformAnimatorMode::Values;
    const Vector3Getter current = GetTransformVectorGetter(type, *target, inLocalSpace);
    if (startFromSelf && current) vectorStartValue = current();
    InsertTween(sequence, *target, GetTransformVectorSetter(type, *target, inLocalSpace), vectorStartValue,
                vectorEndValue);
}

DESCRIBE(TransformAnimatorMode) {
    type.Value("Values", TransformAnimatorMode::Values).Value("Anchors", TransformAnimatorMode::Anchors);
}

DESCRIBE(TransformAnimator) {
    type.Field("target", &TransformAnimator::target)
        .Field("type", &TransformAnimator::type)
        .Field("local", &TransformAnimator::local)
        .Field("mode", &TransformAnimator::mode)
        .Field("startFromSelf", &TransformAnimator::startFromSelf)
        .Field("floatStartValue", &TransformAnimator::floatStartValue)
        .Field("floatEndValue", &TransformAnimator::floatEndValue)
        .Field("vectorStartValue", &TransformAnimator::vectorStartValue)
        .Field("vectorEndValue", &TransformAnimator::vectorEndValue)
        .Field("startAnchor", &TransformAnimator::startAnchor)
        .Field("endAnchor", &TransformAnimator::endAnchor);
}

}  // namespace Fernhollow
