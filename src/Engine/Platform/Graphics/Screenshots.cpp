/*
 * Paints the running scenes into a texture behind a hidden window and copies the pixels back, with
 * all that SDL needs built at the first picture and kept for the next.
 */
#include "Engine/Platform/Graphics/Screenshots.h"

#include <SDL_image.h>

#include "Engine/Platform/Graphics/SdlGraphicsDevice.h"
#include "Engine/Render/Painter.h"
#include "Engine/System/Device.h"

namespace Fernhollow::Engine {

// The order of the members matters: the window needs the video system, the device the window and
// the painter the device. They are destroyed in reverse.
struct Screenshots::Studio {
    SdlVideo video{"offscreen", SDL_HINT_OVERRIDE};
    SdlPtr<SDL_Window> window = Own(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN), "draw without a display");
    SdlGraphicsDevice device{*window, SdlGraphicsDevice::Target::Texture};
    Painter painter{device};
};

Screenshots::Screenshots(Vec2Int windowSize) : _windowSize(windowSize) {
    Device::Current().screenSize = windowSize;
}

Screenshots::~Screenshots() = default;

Bitmap Screenshots::Take() {
    if (!_studio) _studio = std::make_unique<Studio>();
    _studio->painter.Paint(_windowSize);
    return _studio->device.ReadPixels();
}

void Screenshots::Save(const std::filesystem::path& file) {
    Bitmap picture = Take();
    if (IMG_SavePNG(AsSurface(picture).get(), file.c_str()) != 0) throw SdlError("write " + file.string());
}

}  // namespace Fernhollow::Engine
