#pragma once

#include "Engine/Object/Event.h"

namespace Fernhollow {

/// The prestige that the player's pets and their things have earned.
class IPrestigeProvider : public virtual Object {
public:
    /// Raised after every count, the first one included.
    Event<> OnPrestigeChange;

    /// False until the first count.
    virtual bool IsLoaded() const = 0;
    virtual int PrestigeStars() const = 0;
};

}  // namespace Fernhollow
