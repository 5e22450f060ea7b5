/*
 * Holds the conversions, comparisons and vector formulas that need more than a line, and registers
 * the vector types with reflection. The integer conversions and the saturating sum all end in
 * `TruncateToInt`, which keeps the range.
 */
#include "Engine/System/Maths/Math.h"

#include <cmath>
#include <limits>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.001 at 1000; nothing but 0 itself is near
    // 0.
    return std::abs(b - a) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting NaN or a value outside `int` is undefined, so both are dealt with before the cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int SaturatingAdd(int a, int b) {
    // A double holds the sum of two ints exactly, so only the clamp can change it.
    return TruncateToInt(static_cast<double>(a) + b);
}

Vec2 Rotated(Vec2 vector, float degrees) {
    const float sine = std::sin(degrees * DegreesToRadians);
    const float cosine = std::cos(degrees * DegreesToRadians);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec2(0);
}

DESCRIBE(Vec2, "Fernhollow.Engine.Vec2") {
    type.Field("x", &Vec2::x).Field("y", &Vec2::y);
}

DESCRIBE(Vec3, "Fernhollow.Engine.Vec3") {
    type.Field("x", &Vec3::x).Field("y", &Vec3::y).Field("z", &Vec3::z);
}

DESCRIBE(Vec2Int, "Fernhollow.Engine.Vec2Int") {
    type.Field("x", &Vec2Int::x).Field("y", &Vec2Int::y);
}

}  // namespace Fernhollow::Engine
