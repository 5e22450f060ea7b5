#pragma once

#include "Engine/Render/Batching/Batcher.h"

namespace Fernhollow::Engine {

/// What a wide window shows at the sides of the portrait screen: a dimmed landscape on which the screen casts a shadow.
class Backdrop {
public:
    /// `screen` is in pixels from the window's top left.
    void AddTo(Batcher& batcher, Vec2 windowSize, const Bounds& screen);

private:
    void AddLandscape();
    void AddShadow(float edge, float reach);

    Mesh _mesh;
    Vec2 _windowSize;
};

}  // namespace Fernhollow::Engine
