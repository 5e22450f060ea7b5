/*
 * Opens the portrait window and ties a graphics device to it. The constructor works in the order
 * of the members: the video driver first, since a window needs one, then the window, then the
 * device that draws to it. Destruction runs the other way, so the order of the fields must stay as
 * it is.
 */
#include "Engine/Platform/Window/SdlWindow.h"

#include "Engine/Render/Camera.h"

namespace Fernhollow::Engine {
namespace {

constexpr float ShareOfDesktop = 0.92f;
// Thirty units of 9 by 16, so the smallest window has the designed shape too.
constexpr Vec2Int SmallestWindow{270, 480};

/// Left to itself SDL falls back to a driver that shows nothing, and the game would run unseen.
const char* DesktopDrivers() {
    // SDL tries the names in order, so X11 is preferred even under Wayland.
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

SdlPtr<SDL_Window> OpenWindow(const std::string& title) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise SDL would report a touch a second time, as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL turns the screen saver off by default.
    SDL_EnableScreenSaver();

    // The desktop that is assumed when SDL cannot report the usable area.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 room = Vec2(desktop.w, desktop.h) * ShareOfDesktop / ReferenceScreen;
    // The shape the game is designed for, in whole pixels.
    const Vec2Int size = Vec2Int(9, 16) * FloorToInt(std::min({room.x, room.y, 1.0f}) * ReferenceScreen.x / 9);

    auto window = Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                      "open a window");
    SDL_SetWindowMinimumSize(window.get(), SmallestWindow.x, SmallestWindow.y);
    return window;
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title)
    : _video(DesktopDrivers(), SDL_HINT_NORMAL),
      _window(OpenWindow(title)),
      _graphics(*_window, SdlGraphicsDevice::Target::Window) {}

void SdlWindow::SetIcon(const Sprite& icon) {
    // The half-size page, because some window managers refuse a large icon.
    const Bitmap page = _graphics.LoadBitmap(icon.texture->File(true));
    // The sprite's rectangle is in full-size pixels, so its position is halved along with its
    // size.
    Bitmap picture(Vec2Int(icon.rect.width, icon.rect.height) / 2);
    for (int row = 0; row < picture.size.y; ++row) {
        std::copy_n(&page.At(icon.rect.x / 2, icon.rect.y / 2 + row), picture.size.x, &picture.At(0, row));
    }
    // SDL makes its own copy of the icon, so the picture need not outlive this call.
    SDL_SetWindowIcon(_window.get(), AsSurface(picture).get());
}

Vec2Int SdlWindow::Points() const {
    Vec2Int size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    return mode.refresh_rate;
}

}  // namespace Fernhollow::Engine
