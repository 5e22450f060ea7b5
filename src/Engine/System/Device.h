#pragma once

#include <string>

#include "Engine/System/Maths/Rect.h"

namespace Fernhollow::Engine {

/// What the game asks of the machine. This class is the machine of a run without a display; the platform layer
/// derives the real one.
class Device : public virtual Object {
public:
    static Device& Current();
    static void Use(Device& device);

    /// In pixels.
    virtual Vec2Int ScreenSize() const { return screenSize; }
    /// The part of the screen that nothing covers, in pixels from the bottom left.
    virtual Rect SafeArea() const { return {Vec2(0), Vec2(ScreenSize())}; }
    virtual int RefreshRate() const { return 60; }
    /// A phone or a tablet.
    virtual bool IsMobile() const { return false; }
    /// A two-letter code such as "en".
    virtual std::string Language() const { return "en"; }

    virtual std::string Clipboard() const { return _clipboard; }
    virtual void SetClipboard(const std::string& text) { _clipboard = text; }

    /// Tells the player of something that the game cannot go on from, and waits for the answer.
    virtual void ShowMessageBox(const std::string& title, const std::string& text);

    Vec2Int screenSize{1080, 1920};

private:
    std::string _clipboard;
};

}  // namespace Fernhollow::Engine
