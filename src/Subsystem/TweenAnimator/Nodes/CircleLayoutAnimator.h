#pragma once

#include "Subsystem/TweenAnimator/AnimationNode.h"
#include "Subsystem/TweenAnimator/UICircleLayoutGroup.h"

namespace Fernhollow {

/// A curve stretched between two values.
struct RangedCurve {
    float Evaluate(float progress) const { return Lerp(floatStartValue, floatEndValue, curve.Evaluate(progress)); }

    bool enabled = false;
    Curve curve;
    float floatStartValue = 0;
    float floatEndValue = 0;
};

/// Spins, spreads and scales a circle of objects.
struct CircleLayoutAnimator final : AnimatorNode {
    void AppendTo(const Sequence& sequence) override;

    Weak<UICircleLayoutGroup> circleGroup;
    RangedCurve radiusCurve;
    RangedCurve angleCurve;
    RangedCurve scaleCurve;

private:
    void Show(float progress) const;
};

}  // namespace Fernhollow
