#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// What the wardrobe reports to the game.
class ICustomizationMediator : public virtual Object {
public:
    virtual void PetAddedToCustomization() = 0;
};

}  // namespace Fernhollow
