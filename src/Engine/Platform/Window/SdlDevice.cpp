/*
 * Answers the game's questions about the computer through SDL, with the `Device` base as the
 * fallback for the language and an empty text for the clipboard.
 */
#include "Engine/Platform/Window/SdlDevice.h"

#include "Engine/Platform/Graphics/Sdl.h"

namespace Fernhollow::Engine {

std::string SdlDevice::Language() const {
    const SdlPtr<SDL_Locale> locales(SDL_GetPreferredLocales());
    // Only a two-letter code of the most preferred locale counts: "en" is returned, while "fil"
    // gives the base's answer.
    const bool isKnown = locales && locales->language && std::string_view(locales->language).size() == 2;
    return isKnown ? locales->language : Device::Language();
}

std::string SdlDevice::Clipboard() const {
    const SdlPtr<char> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void SdlDevice::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void SdlDevice::ShowMessageBox(const std::string& title, const std::string& text) {
    Device::ShowMessageBox(title, text);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace Fernhollow::Engine
