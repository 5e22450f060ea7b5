#pragma once

#include "Engine/System/Maths/Math.h"

namespace Fernhollow::Engine {

/// An upright rectangle from its bottom-left to its top-right corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// (0, 0) is the bottom-left corner and (1, 1) the top-right.
    Vec2 PointAt(Vec2 share) const { return min + Size() * share; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    /// Half-open: the top and right edges are outside.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }

    bool operator==(const Rect&) const = default;
};

}  // namespace Fernhollow::Engine
