/*
 * Keeps the points, width and sprite of a line, from which a band of even width is made when the
 * mesh is built.
 */
#pragma once

#include "Engine/Render/Graphics/Ribbon.h"
#include "Engine/Render/Graphics/WorldGraphic.h"

namespace Fernhollow::Engine {

/// A line through points in the object's own space.
class LineRenderer final : public WorldGraphic {
public:
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(const std::vector<Vec2>& points) { Change(_points, points); }
    float Width() const { return _width; }
    void SetWidth(float width) { Change(_width, width); }

private:
    friend Description<LineRenderer>;

    void BuildMesh(Mesh& mesh) override;

    std::vector<Vec2> _points;
    float _width = 4;
    Ref<Sprite> _sprite;
    // Scratch space for `BuildMesh`, which refills it; as a member it keeps its memory between
    // builds.
    std::vector<RibbonPoint> _ribbon;
};

}  // namespace Fernhollow::Engine
