#pragma once

#include "Engine/System/Maths/Math.h"

namespace Fernhollow::Engine {

/// A mapping from one plane to another: where the two axes and the origin land.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    Vec2 Vector(Vec2 vector) const { return {x.x * vector.x + y.x * vector.y, x.y * vector.x + y.y * vector.y}; }
    Vec2 Point(Vec2 point) const { return Vector(point) + origin; }

    /// The inner mapping first, then this one.
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

    /// A mapping that is scaled to nothing has no inverse; it gives one that sends everything to the origin.
    Affine Inverse() const {
        const float determinant = x.x * y.y - x.y * y.x;
        if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
        Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    bool operator==(const Affine&) const = default;
};

}  // namespace Fernhollow::Engine
