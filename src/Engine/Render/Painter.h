#pragma once

#include <optional>

#include "Engine/Render/Device/TextureCache.h"

namespace Fernhollow::Engine {

/// Draws the scenes on a device, which must outlive it.
class Painter {
public:
    explicit Painter(IGraphicsDevice& device, PageReadAhead* pages = nullptr)
        : _device(device), _textures(device, pages) {}

    /// False while the last picture is still right.
    bool IsStale(Vec2Int windowSize) const;
    /// For when the picture has been lost, as when a window is uncovered.
    void Invalidate() { _revision.reset(); }

    void Paint(Vec2Int windowSize);

private:
    IGraphicsDevice& _device;
    TextureCache _textures;
    std::optional<uint64_t> _revision;
    Vec2Int _windowSize;
};

}  // namespace Fernhollow::Engine
