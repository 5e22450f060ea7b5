#pragma once

#include "Engine/Render/Batching/Batcher.h"
#include "Engine/Render/Batching/DrawList.h"
#include "Engine/Render/Graphic.h"

namespace Fernhollow::Engine {

/// Knows what is where on the screen: it turns the scenes into batches, and answers hit tests. It needs no device;
/// a `Painter` takes the batches to one.
class Renderer {
public:
    static Renderer& Current();

    /// The raycast targets under a point of the screen, topmost first. Masks, groups and canvases have their say.
    std::vector<Graphic*> GraphicsAt(Vec2 screenPoint);
    /// The first of those, or null.
    Graphic* TopGraphicAt(Vec2 screenPoint);

    /// The scenes as they are now, in pixels from the top left of a window of this size, which is the screen's.
    /// Good until the end of the frame.
    std::span<const Batch> BuildBatches(Vec2Int windowSize);

private:
    DrawList _drawList;
    Batcher _batcher;
};

}  // namespace Fernhollow::Engine
