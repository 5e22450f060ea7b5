#pragma once

#include "Engine/Platform/Graphics/SdlGraphicsDevice.h"
#include "Engine/Render/Sprite.h"

namespace Fernhollow::Engine {

/// A portrait window as tall as the desktop has room for, and its graphics device. It starts hidden.
class SdlWindow {
public:
    explicit SdlWindow(const std::string& title);

    void Show() { SDL_ShowWindow(_window.get()); }
    void SetIcon(const Sprite& icon);

    Vec2Int Points() const;
    Vec2Int Pixels() const { return _graphics.WindowPixels(); }
    /// That of the display which the window is on; 0 when it does not say.
    int RefreshRate() const;

    SdlGraphicsDevice& Graphics() { return _graphics; }

private:
    SdlVideo _video;
    SdlPtr<SDL_Window> _window;
    SdlGraphicsDevice _graphics;
};

}  // namespace Fernhollow::Engine
