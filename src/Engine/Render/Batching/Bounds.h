#pragma once

#include <algorithm>
#include <limits>

#include "Engine/System/Maths/Affine.h"

namespace Fernhollow::Engine {

/// An upright box by its corners, for culling and clipping. A new one is empty and grows round what is added.
struct Bounds {
    static constexpr float Far = std::numeric_limits<float>::max();

    static Bounds Everything() { return {Vec2(-Far), Vec2(Far)}; }

    void Add(Vec2 point) { Add(Bounds{point, point}); }
    void Add(const Bounds& other) {
        min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y)};
        max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y)};
    }

    Bounds Intersection(const Bounds& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }

    /// The box around this one's image.
    Bounds Mapped(const Affine& mapping) const {
        const Vec2 half = (max - min) * 0.5f;
        const Vec2 center = mapping.Point(min + half);
        const Vec2 reach = glm::abs(mapping.x) * half.x + glm::abs(mapping.y) * half.y;
        return {center - reach, center + reach};
    }

    bool HasArea() const { return min.x < max.x && min.y < max.y; }

    /// Boxes that only touch do not overlap.
    bool Overlaps(const Bounds& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }

    bool Contains(const Bounds& other) const {
        return min.x <= other.min.x && other.max.x <= max.x && min.y <= other.min.y && other.max.y <= max.y;
    }

    Vec2 min{Far, Far};
    Vec2 max{-Far, -Far};
};

}  // namespace Fernhollow::Engine
