#pragma once

#include "Engine/System/Maths/Math.h"

/// Where a value lies in a range, as a share of it.
namespace Fernhollow::MathUtils {

/// Below 0 or above 1 outside the range.
inline float Ranged(float value, float min, float max) {
    return (value - min) / (max - min);
}

inline float RangedClamped(float value, float min, float max) {
    return Clamp01(Ranged(value, min, max));
}

}  // namespace Fernhollow::MathUtils
