#pragma once

#include <algorithm>
#include <functional>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Object/Object.h"

/// Vectors and the small formulas that everything shares. The y axis points up; angles are degrees, anticlockwise.
namespace Fernhollow::Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2Int = glm::ivec2;

constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped, so that an ease can overshoot.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Where the value lies between the two, from 0 to 1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b);

/// Conversions that are defined for every input: they saturate, and NaN gives 0. Rounding is half to even.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// A sum that stops at the ends of `int` instead of overflowing.
int SaturatingAdd(int a, int b);

Vec2 Rotated(Vec2 vector, float degrees);
/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);

}  // namespace Fernhollow::Engine

template <>
struct std::hash<glm::ivec2> {
    size_t operator()(const glm::ivec2& cell) const {
        return static_cast<size_t>(cell.x) * 73856093u + static_cast<size_t>(cell.y);
    }
};
