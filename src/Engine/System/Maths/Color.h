#pragma once

#include <string>

#include "Engine/Object/Object.h"

namespace Fernhollow::Engine {

/// Red, green, blue and opacity from 0 to 1; white unless said otherwise. Content writes "#rrggbb" or "#rrggbbaa".
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Throws when the text is not a colour.
    static Color Parse(const std::string& text);
    /// "#RRGGBBAA"
    std::string ToString() const;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

}  // namespace Fernhollow::Engine
