#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "Engine/Render/Device/Bitmap.h"

namespace Fernhollow::Engine {

/// A corner of a quad. Texture coordinates run from (0, 0) at the top left of the texture to (1, 1).
struct Vertex {
    glm::vec2 position;
    Color32 color;
    glm::vec2 uv;
};

enum class BlendMode { Normal, Additive };

/// A texture in the device's memory. It must be destroyed before its device.
class IDeviceTexture {
public:
    virtual ~IDeviceTexture() = default;

    /// Copies some rows from a bitmap as wide as the texture, whose rows are numbered as the texture's.
    virtual void Update(const Bitmap& bitmap, int firstRow, int rowCount) = 0;
};

/// All that the renderer asks of the machine: it fills quads in a picture. Everything else runs without one.
class IGraphicsDevice {
public:
    virtual ~IGraphicsDevice() = default;

    /// Throws when the file cannot be read as a picture.
    virtual Bitmap LoadBitmap(const std::filesystem::path& file) = 0;
    /// A texture of `size` pixels whose top rows are the bitmap's, which is as wide. The rest is undefined.
    virtual std::unique_ptr<IDeviceTexture> CreateTexture(glm::ivec2 size, const Bitmap& top) = 0;

    /// Starts a picture of `size` pixels.
    virtual void Clear(glm::ivec2 size, Color32 color) = 0;

    /// Draws convex quads of four vertices each, placed in pixels from the top left; in flat colour with no texture.
    virtual void DrawQuads(IDeviceTexture* texture, BlendMode blend, std::span<const Vertex> vertices) = 0;

    /// The picture drawn since `Clear`.
    virtual Bitmap ReadPixels() = 0;
};

}  // namespace Fernhollow::Engine
