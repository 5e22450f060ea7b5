#pragma once

#include "Engine/System/Device.h"

namespace Fernhollow::Engine {

/// The computer that the game's window is on. The window keeps its size and refresh rate up to date.
class SdlDevice final : public Device {
public:
    int RefreshRate() const override { return refreshRate > 0 ? refreshRate : Device::RefreshRate(); }
    std::string Language() const override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void ShowMessageBox(const std::string& title, const std::string& text) override;

    /// 0 when the display does not say.
    int refreshRate = 0;
};

}  // namespace Fernhollow::Engine
