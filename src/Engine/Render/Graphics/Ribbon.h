#pragma once

#include <span>

#include "Engine/Render/Mesh.h"

namespace Fernhollow::Engine {

struct RibbonPoint {
    Vec2 position;
    float width = 0;
    Color color;
};

/// Adds a band through the points, with the sprite stretched along it. Without a sprite the band is flat colour that
/// fades out over `softEdge` at each side, since the device does not smooth edges.
void AddRibbon(Mesh& mesh, std::span<const RibbonPoint> points, const Sprite* sprite, float softEdge);

}  // namespace Fernhollow::Engine
