#pragma once

#include "Engine/System/Maths/Math.h"

/// Points on Bezier paths, for vectors of any size. The share `t` is not clamped.
namespace Fernhollow::BezierUtils {

template <class Vector>
Vector EvaluateLinear(Vector start, Vector end, float t) {
    return Lerp(start, end, t);
}

template <class Vector>
Vector EvaluateQuadratic(Vector start, Vector end, Vector pivot, float t) {
    const float u = 1 - t;
    return start * (u * u) + pivot * (2 * u * t) + end * (t * t);
}

/// `pivot1` is the control point near the start, `pivot2` the one near the end.
template <class Vector>
Vector EvaluateCubic(Vector start, Vector end, Vector pivot1, Vector pivot2, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + pivot1 * (3 * u * u * t) + pivot2 * (3 * u * t * t) + end * (t * t * t);
}

}  // namespace Fernhollow::BezierUtils
