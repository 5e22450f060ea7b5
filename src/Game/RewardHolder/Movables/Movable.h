#pragma once

#include "Engine/Scene/Component.h"

namespace Fernhollow {

/// Something on a screen that a popup can borrow while it is open.
class Movable : public Component {
public:
    virtual void MoveTo(SceneObject& newParent) = 0;
    virtual void Restore() = 0;
};

}  // namespace Fernhollow
