#include "Engine/Render/Batching/ConvexPolygon.h"

#include <cmath>

namespace Fernhollow::Engine {
namespace {

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    const auto channel = [&](uint8_t Color32::* part) {
        return uint8_t(std::lround(std::lerp(float(from.color.*part), float(to.color.*part), t)));
    };
    return {glm::mix(from.position, to.position, t),
            {channel(&Color32::r), channel(&Color32::g), channel(&Color32::b), channel(&Color32::a)},
            // SDL drops a whole batch over one coordinate that rounding has pushed off the texture.
            glm::clamp(glm::mix(from.uv, to.uv, t), 0.0f, 1.0f)};
}

}  // namespace

ConvexPolygon::ConvexPolygon(const Quad& quad) {
    std::ranges::copy(quad, _corners.begin());
}

ConvexPolygon& ConvexPolygon::KeepSide(glm::vec2 point, glm::vec2 normal) {
    const auto depth = [&](const Vertex& vertex) { return glm::dot(vertex.position - point, normal); };
    if (std::all_of(_corners.begin(), _corners.begin() + _count, [&](auto& corner) { return depth(corner) >= 0; })) {
        return *this;
    }

    const auto corners = _corners;
    const int count = std::exchange(_count, 0);
    for (int i = 0; i < count && _count + 2 <= MaxCorners; ++i) {
        const Vertex& from = corners[i];
        const Vertex& to = corners[(i + 1) % count];
        const float fromDepth = depth(from), toDepth = depth(to);
        if (fromDepth >= 0) _corners[_count++] = from;
        // Always from the inside out, so that two quads cut their common edge at the very same point and leave no
        // crack.
        if (fromDepth > 0 && toDepth < 0) _corners[_count++] = Between(from, to, fromDepth / (fromDepth - toDepth));
        if (fromDepth < 0 && toDepth > 0) _corners[_count++] = Between(to, from, toDepth / (toDepth - fromDepth));
    }
    return *this;
}

ConvexPolygon& ConvexPolygon::KeepInside(const Bounds& bounds) {
    return KeepSide(bounds.min, {1, 0})
        .KeepSide(bounds.min, {0, 1})
        .KeepSide(bounds.max, {-1, 0})
        .KeepSide(bounds.max, {0, -1});
}

}  // namespace Fernhollow::Engine
