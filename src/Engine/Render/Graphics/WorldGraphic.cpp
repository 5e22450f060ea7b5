/*
 * Works out a graphic's place in the drawing order, either its own or relative to what it
 * inherits.
 */
#include "Engine/Render/Graphics/WorldGraphic.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {

void WorldGraphic::SetSortingLayer(const std::string& name) {
    // The name is looked up here, on a change, so that `DepthWithin` can use the number.
    if (Change(_sortingLayer, name)) _depth.layer = Depth::LayerNamed(name);
}

Depth WorldGraphic::DepthWithin(Depth inherited) const {
    // An inherited order of 10 and an own order of 2 give 12.
    return _sortingLayer.empty() ? Depth{inherited.layer, inherited.order + _depth.order} : _depth;
}

DESCRIBE(WorldGraphic) {
    type.Property("sortingLayer", &WorldGraphic::SortingLayer, &WorldGraphic::SetSortingLayer).Stored();
    type.Property("sortingOrder", &WorldGraphic::SortingOrder, &WorldGraphic::SetSortingOrder).Stored();
}

}  // namespace Fernhollow::Engine
