#pragma once

#include "Engine/System/Maths/Math.h"

namespace Fernhollow::Engine {

/// The mouse is one more finger, which can also move while it is up.
constexpr int MousePointer = -1;

/// A finger on the screen. Positions are pixels from the bottom left.
struct Touch {
    int id = MousePointer;
    Vec2 position{0};
    /// The movement since the last event.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// The touch was taken away, not lifted: its release is no click.
    bool interrupted = false;
};

}  // namespace Fernhollow::Engine
