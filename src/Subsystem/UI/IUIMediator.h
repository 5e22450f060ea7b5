#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// What the window manager tells the game, inside the call that opens or closes a window.
class IUIMediator : public virtual Object {
public:
    virtual void WindowOpened() = 0;
    virtual void WindowClosed() = 0;
};

}  // namespace Fernhollow
