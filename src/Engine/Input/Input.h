#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Input/PointerDispatcher.h"
#include "Engine/Input/Touch.h"
#include "Engine/Object/Event.h"

namespace Fernhollow::Engine {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape, Copy, Paste };

/// Everything that the player does. The window or the scripted player queues it, and it is played back in order at
/// the start of the next frame, so that frame already shows the result. Positions are pixels from the bottom left.
class Input final : public virtual Object {
public:
    static Input& Current();

    Input();

    void PointerDown(Vec2 position, int id = MousePointer);
    void PointerMove(Vec2 position, int id = MousePointer);
    void PointerUp(Vec2 position, int id = MousePointer);
    /// In notches of the wheel; y is positive away from the player.
    void Scroll(Vec2 position, Vec2 notches);
    void Type(std::string text);
    void PressKey(EditKey key);

    /// Interrupts every touch at once. Losing the focus does this, because the release may never be reported.
    void ReleaseAll();

    /// The fingers that are down, the oldest first.
    const std::vector<Touch>& Touches() const { return _touches; }
    bool IsPressed() const { return !_touches.empty(); }
    /// Where the leading pointer is or was last: the first to come down, or the mouse while none is.
    Vec2 PointerPosition() const { return _leadPosition; }

    /// Whether somebody listens to typing, so that the platform should offer a keyboard.
    bool WantsText() const { return OnText.HasListeners(); }

    /// These report every touch, whatever lies under it, before the widgets hear of it.
    Event<const Touch&> OnPressed;
    Event<const Touch&> OnMoved;
    Event<const Touch&> OnReleased;
    Event<const std::string&> OnText;
    Event<EditKey> OnKey;

private:
    void PlayBack();
    void Press(Vec2 position, int id);
    void Move(Vec2 position, int id);
    void Release(int id, bool interrupted);
    Touch* FindTouch(int id);

    std::deque<std::function<void()>> _queue;
    std::vector<Touch> _touches;
    int _leadId = MousePointer;
    Vec2 _leadPosition{0};
    PointerDispatcher _dispatcher;
};

}  // namespace Fernhollow::Engine
