/*
 * Builds the line's mesh by giving its points one common width and passing them on as a ribbon.
 */
#include "Engine/Render/Graphics/LineRenderer.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {

void LineRenderer::BuildMesh(Mesh& mesh) {
    _ribbon.clear();
    for (const Vec2& point : _points) _ribbon.push_back({point, _width});
    // One pixel of soft edge, but no more than half the width of a thin line.
    AddRibbon(mesh, _ribbon, _sprite, std::min(1 / PixelsPerUnit(), _width / 2));
}

DESCRIBE(LineRenderer) {
    type.Field("points", &LineRenderer::_points)
        .Field("width", &LineRenderer::_width)
        .Field("sprite", &LineRenderer::_sprite);
}

}  // namespace Fernhollow::Engine
