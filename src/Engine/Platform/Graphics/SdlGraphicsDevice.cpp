/*
 * Carries out the engine's drawing through an SDL renderer: bitmaps become textures, and quads
 * become indexed triangles. A picture begins with Clear, which fixes its size, and DrawQuads then
 * adds to it in the order of the calls. It ends in Present for a window, or in ReadPixels, which
 * copies as many pixels as the last Clear asked for.
 */
#include "Engine/Platform/Graphics/SdlGraphicsDevice.h"

#include <utility>

#include <SDL_image.h>

#include "Engine/Object/PerRun.h"
#include "Engine/System/SystemInfo.h"

namespace Fernhollow::Engine {
namespace {

// SDL defines this format as the bytes red, green, blue, alpha on any machine, so pixels pass
// between bitmaps and textures without being reordered.
constexpr Uint32 PixelFormat = SDL_PIXELFORMAT_RGBA32;

// DrawQuads hands its vertices to SDL by a cast, so a size or an offset that no longer agrees has
// to stop the build.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

// Bytes from one row to the next. Rows are packed: with colors of four bytes, a bitmap 100 pixels
// wide has a pitch of 400.
int Pitch(const Bitmap& bitmap) {
    return bitmap.size.x * int(sizeof(Color32));
}

SdlPtr<SDL_Texture> MakeTexture(SDL_Renderer& renderer, SDL_TextureAccess access, glm::ivec2 size) {
    return Own(SDL_CreateTexture(&renderer, PixelFormat, access, size.x, size.y), "create a texture");
}

struct SdlTexture final : IDeviceTexture {
    void Update(const Bitmap& bitmap, int firstRow, int rowCount) override {
        const SDL_Rect rows{0, firstRow, bitmap.size.x, rowCount};
        // SDL reads from the pointer it is given, so that points at the first row to send and not
        // at the top of the bitmap.
        SDL_UpdateTexture(handle.get(), &rows, &bitmap.At(0, firstRow), Pitch(bitmap));
    }

    SdlPtr<SDL_Texture> handle;
};

}  // namespace

SdlGraphicsDevice::SdlGraphicsDevice(SDL_Window& window, Target target)
    : _target(target), _waitsForDisplay(target == Target::Window) {
    const Uint32 flags = target == Target::Window ? SDL_RENDERER_PRESENTVSYNC : SDL_RENDERER_TARGETTEXTURE;
    _renderer = Own(SDL_CreateRenderer(&window, -1, flags), "start drawing");

    SDL_RendererInfo info{};
    // Without this the device can still draw; only the report about it is left out.
    if (SDL_GetRendererInfo(_renderer.get(), &info) != 0) return;
    PerRun<GraphicsInfo>() = {
        .name = SDL_GetCurrentVideoDriver(), .api = info.name, .maxTextureSize = info.max_texture_width};
}

Bitmap SdlGraphicsDevice::ReadBitmap(const std::filesystem::path& file) {
    const auto surface = Own(IMG_Load(file.c_str()), "read " + file.string());
    Bitmap bitmap({surface->w, surface->h});
    // The surface brings its own format and pitch, as a decoded file may have other channels or
    // padded rows.
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch, PixelFormat,
                          bitmap.pixels.data(), Pitch(bitmap)) != 0) {
        throw SdlError("convert " + file.string());
    }
    return bitmap;
}

std::unique_ptr<IDeviceTexture> SdlGraphicsDevice::CreateTexture(glm::ivec2 size, const Bitmap& top) {
    auto texture = std::make_unique<SdlTexture>();
    texture->handle = MakeTexture(*_renderer, SDL_TEXTUREACCESS_STATIC, size);
    SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeLinear);
    // The bitmap may be shorter than the texture: 64 rows for a texture of 256 fill rows 0 to 63.
    // An empty one sends nothing.
    if (const int rows = std::min(top.size.y, size.y); rows > 0) texture->Update(top, 0, rows);
    return texture;
}

void SdlGraphicsDevice::Clear(glm::ivec2 size, Color32 color) {
    if (_target == Target::Texture && size != _size) {
        _targetTexture = MakeTexture(*_renderer, SDL_TEXTUREACCESS_TARGET, size);
        SDL_SetRenderTarget(_renderer.get(), _targetTexture.get());
    }
    _size = size;
    // The color's own alpha is ignored: a picture starts out opaque.
    SDL_SetRenderDrawColor(_renderer.get(), color.r, color.g, color.b, 255);
    SDL_RenderClear(_renderer.get());
}

void SdlGraphicsDevice::DrawQuads(IDeviceTexture* texture, BlendMode blend, std::span<const Vertex> vertices) {
    const size_t indexCount = vertices.size() / 4 * 6;
    // The index list only grows, and is kept between calls. If it holds 12 indices, for two quads,
    // the next quad starts at vertex 12 / 6 * 4 = 8 and adds 8, 9, 10 and 8, 10, 11.
    for (int first = int(_quadIndices.size() / 6 * 4); _quadIndices.size() < indexCount; first += 4) {
        _quadIndices.insert(_quadIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    SDL_Texture* handle = texture ? static_cast<SdlTexture*>(texture)->handle.get() : nullptr;
    const SDL_BlendMode mode = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // SDL takes the blend mode from the texture when there is one, and otherwise from the
    // renderer.
    if (handle) {
        SDL_SetTextureBlendMode(handle, mode);
    } else {
        SDL_SetRenderDrawBlendMode(_renderer.get(), mode);
    }
    SDL_RenderGeometry(_renderer.get(), handle, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       int(vertices.size()), _quadIndices.data(), int(indexCount));
}

Bitmap SdlGraphicsDevice::ReadPixels() {
    Bitmap bitmap(_size);
    const SDL_Rect whole{0, 0, _size.x, _size.y};
    if (SDL_RenderReadPixels(_renderer.get(), &whole, PixelFormat, bitmap.pixels.data(), Pitch(bitmap)) != 0) {
        throw SdlError("read the picture");
    }
    return bitmap;
}

void SdlGraphicsDevice::Present(bool waitForDisplay) {
    // The exchange stores the new wish and gives the old one, so the driver is only called when
    // the wish changes.
    if (_target == Target::Window && std::exchange(_waitsForDisplay, waitForDisplay) != waitForDisplay) {
        SDL_RenderSetVSync(_renderer.get(), waitForDisplay ? 1 : 0);
    }
    SDL_RenderPresent(_renderer.get());
}

glm::ivec2 SdlGraphicsDevice::WindowPixels() const {
    glm::ivec2 size;
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    return size;
}

// The surface does not own the pixels: the bitmap must outlive it, and must not reallocate them
// meanwhile.
SdlPtr<SDL_Surface> AsSurface(Bitmap& bitmap) {
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.size.x, bitmap.size.y, 32, Pitch(bitmap),
                                                  PixelFormat),
               "wrap a picture");
}

}  // namespace Fernhollow::Engine

/// The graphics driver is unloaded with a few of its allocations outstanding, and so is the desktop's message bus.
// The sanitizer runtime looks for this name.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:<unknown module>\nleak:libdbus\n";
}
