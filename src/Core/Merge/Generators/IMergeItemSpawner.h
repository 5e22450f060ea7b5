#pragma once

#include "Engine/Object/Event.h"
#include "General/GameResources/GameResourceType.h"

namespace Fernhollow {

class EntityInstance;
class MergeItemBaseBehaviour;

/// A generator of any kind, as its recharge, its lock, the views and the tutorials see it.
class IMergeItemSpawner : public virtual Object {
public:
    virtual int ItemsCapacity() const = 0;
    virtual GameResourceType ConsumeType() const = 0;
    virtual int ConsumeAmount() const = 0;
    virtual EntityInstance& Entity() const = 0;
    virtual MergeItemBaseBehaviour& Item() const = 0;

    /// If no charge is left, does what the settings say becomes of an empty generator.
    virtual void HandleLastSpawn() = 0;

    /// The charges left.
    int Amount = 0;
    /// Taps do nothing at all.
    bool LockSpawn = false;
    /// It stays on the board when it is empty.
    bool LockDestroying = false;

    // Why a tap gave nothing.
    Event<EntityInstance&, GameResourceType> OnResourceLack;
    Event<EntityInstance&> OnSpaceLack;
    Event<EntityInstance&> OnChargeLack;

    /// The last charge is gone. Not raised when the generator simply vanishes.
    Event<EntityInstance&> OnLastSpawn;
};

}  // namespace Fernhollow
