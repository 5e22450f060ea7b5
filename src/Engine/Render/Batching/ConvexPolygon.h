#pragma once

#include <array>

#include "Engine/Render/Batching/Bounds.h"
#include "Engine/Render/Device/IGraphicsDevice.h"

namespace Fernhollow::Engine {

using Quad = std::array<Vertex, 4>;

/// A quad with pieces cut off along straight lines. Masks and fills cut geometry like this instead of setting a
/// scissor or a stencil on the device, so they never break a batch.
class ConvexPolygon {
public:
    explicit ConvexPolygon(const Quad& quad);

    /// Keeps the side of the line through `point` that `normal` points to.
    ConvexPolygon& KeepSide(glm::vec2 point, glm::vec2 normal);
    ConvexPolygon& KeepInside(const Bounds& bounds);

    /// Hands over what is left as quads; a triangle repeats its last corner.
    void ForEachQuad(auto&& take) const {
        for (int i = 1; i + 1 < _count; i += 2) {
            take(Quad{_corners[0], _corners[i], _corners[i + 1], _corners[std::min(i + 2, _count - 1)]});
        }
    }

private:
    static constexpr int MaxCorners = 12;

    std::array<Vertex, MaxCorners> _corners;
    int _count = 4;
};

}  // namespace Fernhollow::Engine
