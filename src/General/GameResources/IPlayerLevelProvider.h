#pragma once

#include "Engine/Object/Event.h"

namespace Fernhollow {

/// The player's level, for everything that unlocks with it.
class IPlayerLevelProvider : public virtual Object {
public:
    /// Raised when the level may have changed.
    Event<> OnChange;

    virtual int Get() const = 0;
};

}  // namespace Fernhollow
