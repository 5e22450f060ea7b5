#pragma once

#include "Engine/System/Maths/Math.h"

namespace Fernhollow::Engine {

enum class Axis { Horizontal, Vertical };

constexpr Axis BothAxes[] = {Axis::Horizontal, Axis::Vertical};

inline float Along(Vec2 vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// The vector with its value on the axis replaced.
inline Vec2 WithAlong(Vec2 vector, Axis axis, float value) {
    return axis == Axis::Horizontal ? Vec2(value, vector.y) : Vec2(vector.x, value);
}

}  // namespace Fernhollow::Engine
