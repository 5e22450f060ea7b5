#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// A component on the object of a `HUDElement` that is set going with the HUD.
class IHUDContent : public virtual Object {
public:
    virtual void Init() = 0;
};

}  // namespace Fernhollow
