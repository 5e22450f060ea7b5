#pragma once

#include <map>

#include "Engine/Input/PointerHandlers.h"

namespace Fernhollow::Engine {

/// Turns touches into the events of `PointerHandlers.h` for whatever lies under them. A handler's exception is logged.
class PointerDispatcher {
public:
    /// How many pixels a finger may wander before it drags.
    static float DragThreshold();

    void Press(const Touch& touch);
    void Move(const Touch& touch);
    void Release(const Touch& touch);
    static void Scroll(Vec2 position, Vec2 notches);

private:
    /// What one finger is doing, and to whom.
    struct Gesture {
        Weak<SceneObject> target;
        Weak<SceneObject> pressed;
        Weak<SceneObject> clickable;
        Weak<SceneObject> dragged;
        bool wandered = false;
    };

    static void BeginDrag(Gesture& gesture, const PointerEvent& event);
    static bool EndsInClick(const Gesture& gesture, const PointerEvent& event);

    std::map<int, Gesture> _gestures;
};

}  // namespace Fernhollow::Engine
