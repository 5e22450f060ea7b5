#include "Engine/Render/Graphics/Ribbon.h"

namespace Fernhollow::Engine {
namespace {

/// A line across the band: its share of the half width, how far beyond that it lies, and whether it is visible.
struct Lane {
    float side;
    float beyond;
    float opacity;
};

/// The way across the band at a point, made longer in a bend so that the band keeps its width.
Vec2 Across(std::span<const RibbonPoint> points, size_t index) {
    const Vec2 here = points[index].position;
    const Vec2 before = index > 0 ? Normalized(here - points[index - 1].position) : Vec2(0);
    const Vec2 after = index + 1 < points.size() ? Normalized(points[index + 1].position - here) : Vec2(0);
    const Vec2 along = Normalized(before + after);
    return Vec2(-along.y, along.x) / std::max({glm::dot(along, before), glm::dot(along, after), 0.5f});
}

}  // namespace

void AddRibbon(Mesh& mesh, std::span<const RibbonPoint> points, const Sprite* sprite, float softEdge) {
    const Rect uv = sprite ? sprite->Uv() : Rect();
    const auto corner = [&](size_t index, const Lane& lane) -> Vertex {
        const RibbonPoint& point = points[index];
        return {point.position + Across(points, index) * lane.side * (point.width / 2 + lane.beyond),
                ToColor32(point.color.WithAlpha(point.color.a * lane.opacity)),
                uv.PointAt({static_cast<float>(index) / static_cast<float>(points.size() - 1), (lane.side + 1) / 2})};
    };
    const auto addStrip = [&](const Lane& right, const Lane& left) {
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            mesh.AddQuad(sprite ? sprite->texture.Get() : nullptr,
                         {corner(i, right), corner(i + 1, right), corner(i + 1, left), corner(i, left)});
        }
    };

    addStrip({-1, 0, 1}, {1, 0, 1});
    if (sprite) return;
    addStrip({-1, softEdge, 0}, {-1, 0, 1});
    addStrip({1, 0, 1}, {1, softEdge, 0});
}

}  // namespace Fernhollow::Engine
