/*
 * Draws a rectangle with a soft hole in it, as rings of quads round the hole. During each layout
 * phase FollowHole compares the hole's current place with the one last used, and a difference
 * marks the mesh dirty. BuildMesh works from that saved opening, whereas Covers looks the hole up
 * afresh.
 */
#include "Engine/Render/Graphics/CutOut.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/System/Runtime.h"

namespace Fernhollow::Engine {
namespace {

constexpr int StepsPerCorner = 10;
// Each corner has 11 points, both its ends included, which makes 44. The straight sides lie
// between one corner's last point and the next one's first.
constexpr int OutlineSteps = 4 * (StepsPerCorner + 1);
constexpr int SoftRings = 4;

/// A point of the outline that runs `distance` away from the rectangle, anticlockwise from its right side.
Vec2 OutlinePoint(const Rect& core, int step, float distance) {
    // Step 13 is point 2 of corner 1, at 108 degrees. Step 44 wraps round to step 0 and closes the
    // ring.
    const int corner = step % OutlineSteps / (StepsPerCorner + 1);
    const float degrees = 90 * (corner + static_cast<float>(step % (StepsPerCorner + 1)) / StepsPerCorner);
    return core.PointAt({corner == 0 || corner == 3, corner < 2}) + Rotated({distance, 0}, degrees);
}

}  // namespace

bool CutOut::Covers(Vec2 point) const {
    const auto opening = FindOpening();
    // The hole counts as its plain rectangle here, without the rounding.
    return Graphic::Covers(point) && !(opening && opening->rect.Contains(opening->placement.Inverse().Point(point)));
}

void CutOut::WhenEnabled() {
    Runtime::On(Phase::Layout).Add(this, &CutOut::FollowHole);
    // Followed at once, without waiting for the next layout phase.
    FollowHole();
}

void CutOut::WhenDisabled() {
    Runtime::On(Phase::Layout).Remove(this, &CutOut::FollowHole);
}

std::optional<CutOut::Opening> CutOut::FindOpening() const {
    if (!_hole || !_hole->ActiveInHierarchy() || _hole->WorldRect().IsEmpty()) return std::nullopt;
    return Opening{_hole->LocalRect(), GetObject().LocalToWorld().Inverse() * _hole->LocalToWorld()};
}

void CutOut::BuildMesh(Mesh& mesh) {
    const Rect area = GetObject().LocalRect();
    if (!_opening) return mesh.AddRect(nullptr, area, {});

    const auto& [rect, placement] = *_opening;
    // A hole of 100 by 60 cuts a radius of 48 to 30, which makes a capsule.
    const float radius = std::min({_cornerRadius, rect.Width() / 2, rect.Height() / 2});
    const Rect core{rect.min + radius, rect.max - radius};
    const Bounds bounds{area.min, area.max};
    const Bounds seenFromHole = bounds.Mapped(placement.Inverse());
    // Measured in the hole's space, from its far sides to the area's; the doubled diagonal leaves
    // room to spare, so that the last ring lies wholly outside the area.
    const float beyondArea = 2 * glm::length(glm::max(rect.max - seenFromHole.min, seenFromHole.max - rect.min));

    // Rings fade in round the hole, and a last, solid one reaches past the area and is cut to it.
    const auto corner = [&](int step, int ring) -> Vertex {
        // With a softness of 36, ring 2 lies 18 outside the hole's edge at half strength. The last
        // ring's share is 1.25, which smoothstep holds at full strength.
        const float share = static_cast<float>(ring) / SoftRings;
        const float distance = radius + _softness * share + (ring > SoftRings ? beyondArea : 0);
        return {placement.Point(OutlinePoint(core, step, distance)),
                ToColor32(Color().WithAlpha(glm::smoothstep(0.0f, 1.0f, share)))};
    };
    for (int ring = 0; ring <= SoftRings; ++ring) {
        for (int step = 0; step < OutlineSteps; ++step) {
            ConvexPolygon(
                {corner(step, ring), corner(step, ring + 1), corner(step + 1, ring + 1), corner(step + 1, ring)})
                .KeepInside(bounds)
                .ForEachQuad([&](const Quad& quad) { mesh.AddQuad(nullptr, quad); });
        }
    }
}

DESCRIBE(CutOut) {
    type.Field("hole", &CutOut::_hole)
        .Field("cornerRadius", &CutOut::_cornerRadius)
        .Field("softness", &CutOut::_softness);
}

}  // namespace Fernhollow::Engine
