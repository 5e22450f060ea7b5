#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace Fernhollow::Engine {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(void* memory) const { SDL_free(memory); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// "Cannot <action>: <SDL's reason>".
inline std::runtime_error SdlError(const std::string& action) {
    return std::runtime_error("Cannot " + action + ": " + SDL_GetError());
}

/// Takes charge of what an SDL call made, and throws when it made nothing.
template <class T>
SdlPtr<T> Own(T* made, const std::string& action) {
    if (!made) throw SdlError(action);
    return SdlPtr<T>(made);
}

/// Keeps SDL's video system running, on the first of the comma-separated drivers that works.
class SdlVideo {
public:
    SdlVideo(const char* drivers, SDL_HintPriority priority) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, priority);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError("open a display");
    }
    SdlVideo(const SdlVideo&) = delete;
    ~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace Fernhollow::Engine
