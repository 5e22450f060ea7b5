#pragma once

#include "Engine/System/Maths/Color.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow {

/// Read or write one property of one target. An empty one stands for a property that the target does not have.
using FloatGetter = std::function<float()>;
using Vector2Getter = std::function<Vec2()>;
using Vector3Getter = std::function<Vec3()>;
using ColorGetter = std::function<Color()>;
using FloatSetter = std::function<void(float)>;
using Vector2Setter = std::function<void(Vec2)>;
using Vector3Setter = std::function<void(Vec3)>;
using ColorSetter = std::function<void(Color)>;

/// Copies with one component replaced.
namespace Extensions {

inline Vec2 SetX(Vec2 vector, float x) {
    return {x, vector.y};
}
inline Vec2 SetY(Vec2 vector, float y) {
    return {vector.x, y};
}
inline Vec3 SetX(Vec3 vector, float x) {
    return {x, vector.y, vector.z};
}
inline Vec3 SetY(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}
inline Vec3 SetZ(Vec3 vector, float z) {
    return {vector.x, vector.y, z};
}
inline Color SetR(Color color, float r) {
    return {r, color.g, color.b, color.a};
}
inline Color SetG(Color color, float g) {
    return {color.r, g, color.b, color.a};
}
inline Color SetB(Color color, float b) {
    return {color.r, color.g, b, color.a};
}
inline Color SetA(Color color, float a) {
    return color.WithAlpha(a);
}

}  // namespace Extensions

}  // namespace Fernhollow
