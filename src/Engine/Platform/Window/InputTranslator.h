#pragma once

#include <SDL.h>

#include "Engine/System/Maths/Math.h"

namespace Fernhollow::Engine {

/// Hands SDL's mouse, finger and keyboard events to `Input`, with their places turned into points of the screen.
class InputTranslator {
public:
    /// Events are placed in points, of which a dense display has fewer than pixels.
    void SetWindowSize(Vec2Int points, Vec2Int pixels);

    /// Ignores events that are not input.
    void Translate(const SDL_Event& event);

private:
    void TranslateFinger(const SDL_TouchFingerEvent& finger);
    Vec2 FromPoints(int x, int y) const { return FromShare((Vec2(x, y) + 0.5f) / _points); }
    /// From a share of the window, counted from its top left.
    Vec2 FromShare(Vec2 share) const;

    Vec2 _points{1};
    Vec2Int _pixels{1};
};

}  // namespace Fernhollow::Engine
