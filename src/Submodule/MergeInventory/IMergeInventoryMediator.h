#pragma once

#include "Engine/Object/Object.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow {

/// What the bag reports to the rest of the game.
class IMergeInventoryMediator : public virtual Object {
public:
    /// The position is that of the refused item, in the world.
    virtual void NoSpaceInInventory(Vec2 msgPos) = 0;
    /// The item of this slot could not be taken out.
    virtual void NoSpaceOnBoard(int slotIndex) = 0;
};

}  // namespace Fernhollow
