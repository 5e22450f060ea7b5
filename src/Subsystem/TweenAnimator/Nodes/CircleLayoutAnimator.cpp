/*
 * Drives a circle layout from a single tween that runs from 0 to 1. Each step hands its progress
 * to the enabled curves, writes their results into the group and then has it lay itself out again.
 */
#include "Subsystem/TweenAnimator/Nodes/CircleLayoutAnimator.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void CircleLayoutAnimator::AppendTo(const Sequence& sequence) {
    // The float is spelled out because it cannot be deduced from a bound member function. The
    // binding holds a plain `this`, so the node has to live as long as the tween runs.
    InsertTween<float>(sequence, *this, std::bind_front(&CircleLayoutAnimator::Show, this), 0, 1);
}

void CircleLayoutAnimator::Show(float progress) const {
    if (!circleGroup) return;
    if (radiusCurve.enabled) circleGroup->radius = radiusCurve.Evaluate(progress);
    if (angleCurve.enabled) circleGroup->startAngle = angleCurve.Evaluate(progress);
    if (scaleCurve.enabled) circleGroup->scale = scaleCurve.Evaluate(progress);
    // One layout pass after all the writes covers every changed value; with no curve enabled the
    // group is left alone.
    if (radiusCurve.enabled || angleCurve.enabled || scaleCurve.enabled) circleGroup->Recalculate();
}

DESCRIBE(RangedCurve) {
    type.Field("enabled", &RangedCurve::enabled)
        .Field("curve", &RangedCurve::curve)
        .Field("floatStartValue", &RangedCurve::floatStartValue)
        .Field("floatEndValue", &RangedCurve::floatEndValue);
}

DESCRIBE(CircleLayoutAnimator) {
    type.Field("circleGroup", &CircleLayoutAnimator::circleGroup)
        .Field("radiusCurve", &CircleLayoutAnimator::radiusCurve)
        .Field("angleCurve", &CircleLayoutAnimator::angleCurve)
        .Field("scaleCurve", &CircleLayoutAnimator::scaleCurve);
}

}  // namespace Fernhollow
