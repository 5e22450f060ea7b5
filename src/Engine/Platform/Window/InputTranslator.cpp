/*
 * Sorts SDL events by type and passes those that matter to the current Input. Mouse places arrive
 * in points and finger places as shares of the window; both go through FromShare, so they end up
 * in the same pixel coordinates, counted from the bottom left. SetWindowSize has to be called
 * again when the window changes, since places are worked out from the sizes it stored last.
 */
#include "Engine/Platform/Window/InputTranslator.h"

#include "Engine/Input/Input.h"

namespace Fernhollow::Engine {
namespace {

// C and V count only with Ctrl held; plain letters reach Input as SDL_TEXTINPUT.
std::optional<EditKey> EditKeyOf(const SDL_Keysym& key) {
    const bool control = key.mod & KMOD_CTRL;
    switch (key.sym) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Enter;
        case SDLK_ESCAPE: return EditKey::Escape;
        case SDLK_c: return control ? std::optional(EditKey::Copy) : std::nullopt;
        case SDLK_v: return control ? std::optional(EditKey::Paste) : std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

void InputTranslator::SetWindowSize(Vec2Int points, Vec2Int pixels) {
    // FromPoints divides by this, so neither side may be 0.
    _points = glm::max(points, 1);
    _pixels = pixels;
}

void InputTranslator::Translate(const SDL_Event& event) {
    Input& input = Input::Current();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.PointerDown(FromPoints(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.PointerUp(FromPoints(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: input.PointerMove(FromPoints(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            // The precise amounts keep the fractions of a step that smooth wheels and touch pads
            // send.
            input.Scroll(FromPoints(event.wheel.mouseX, event.wheel.mouseY),
                         {event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: TranslateFinger(event.tfinger); break;
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        case SDL_KEYDOWN:
            if (const auto key = EditKeyOf(event.key.keysym)) input.PressKey(*key);
            break;
        default: break;
    }
}

void InputTranslator::TranslateFinger(const SDL_TouchFingerEvent& finger) {
    // Fingers on a touch pad move the mouse; they are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 position = FromShare({finger.x, finger.y});
    // Starting one above MousePointer keeps fingers apart from the mouse: finger 5 becomes
    // MousePointer + 6. The mask cuts SDL's 64-bit id down to 24 bits, which fit an int.
    const int id = MousePointer + 1 + static_cast<int>(finger.fingerId & 0xffffff);
    if (finger.type == SDL_FINGERDOWN) return Input::Current().PointerDown(position, id);
    if (finger.type == SDL_FINGERUP) return Input::Current().PointerUp(position, id);
    Input::Current().PointerMove(position, id);
}

// In a window of 400 by 800 points and 800 by 1600 pixels, a click at (100, 200) has the share
// (0.25125, 0.250625) and lands on (201, 1199).
Vec2 InputTranslator::FromShare(Vec2 share) const {
    return Vec2(share.x, 1 - share.y) * Vec2(_pixels);
}

}  // namespace Fernhollow::Engine
