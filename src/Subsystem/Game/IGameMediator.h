#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// What the game's shell reports to whoever joins the modules.
class IGameMediator : public virtual Object {
public:
    virtual void GameStarted() = 0;
    virtual void GameStateSwitched(bool closeWindows) = 0;
};

}  // namespace Fernhollow
