#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow::Engine {

/// Keeps presses on the graphics below it from the input actions, which otherwise follow a finger whatever it is on.
class InputActionShield final : public Component {
public:
    static bool Covers(Vec2 screenPoint);
};

}  // namespace Fernhollow::Engine
