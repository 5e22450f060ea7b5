#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// Swallows the player's touches while anybody holds it. An owner that adds itself twice must remove itself twice.
class IUIBlocker : public virtual Object {
public:
    virtual void AddBlocker(const Object& owner) = 0;
    virtual void RemoveBlocker(const Object& owner) = 0;
};

}  // namespace Fernhollow
