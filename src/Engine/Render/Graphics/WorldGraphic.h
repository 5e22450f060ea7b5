#pragma once

#include "Engine/Render/Graphic.h"

namespace Fernhollow::Engine {

/// A graphic that needs no rectangle and no canvas, is not hit, and may choose its own place in the drawing order.
class WorldGraphic : public Graphic {
public:
    WorldGraphic() { raycastTarget = false; }

    /// One of `SortingLayers`. When empty, the graphic stays on its canvas and the order is added to that one's.
    const std::string& SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(const std::string& name);
    int SortingOrder() const { return _depth.order; }
    void SetSortingOrder(int order) { Change(_depth.order, order); }

    Depth DepthWithin(Depth inherited) const override;

private:
    std::string _sortingLayer;
    Depth _depth;
};

}  // namespace Fernhollow::Engine
