#pragma once

#include "Engine/Platform/Graphics/Sdl.h"
#include "Engine/Render/Device/IGraphicsDevice.h"

namespace Fernhollow::Engine {

/// Draws with the best renderer that SDL has for a window.
class SdlGraphicsDevice final : public IGraphicsDevice {
public:
    enum class Target {
        Window,
        Texture,  ///< For pictures that are only read back, whose size has nothing to do with the window's.
    };

    SdlGraphicsDevice(SDL_Window& window, Target target);

    /// Needs no device, so that pages can be decoded on other threads.
    static Bitmap ReadBitmap(const std::filesystem::path& file);

    Bitmap LoadBitmap(const std::filesystem::path& file) override { return ReadBitmap(file); }
    std::unique_ptr<IDeviceTexture> CreateTexture(glm::ivec2 size, const Bitmap& top) override;
    void Clear(glm::ivec2 size, Color32 color) override;
    void DrawQuads(IDeviceTexture* texture, BlendMode blend, std::span<const Vertex> vertices) override;
    Bitmap ReadPixels() override;

    /// Shows the picture in the window. Where the driver can, it first waits for the display if asked to.
    void Present(bool waitForDisplay = true);

    /// The window's size in pixels, which is more than its size in points on a dense display.
    glm::ivec2 WindowPixels() const;

private:
    SdlPtr<SDL_Renderer> _renderer;
    SdlPtr<SDL_Texture> _targetTexture;
    Target _target;
    bool _waitsForDisplay;
    glm::ivec2 _size;
    std::vector<int> _quadIndices;
};

/// A surface that shares the bitmap's pixels.
SdlPtr<SDL_Surface> AsSurface(Bitmap& bitmap);

}  // namespace Fernhollow::Engine
