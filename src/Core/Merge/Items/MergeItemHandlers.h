#pragma once

#include "Engine/System/Maths/Math.h"

namespace Fernhollow {

class EntityInstance;

// What a behaviour implements to take part in the events of its item's life. `MergeItemBaseBehaviour` runs them in the
// order of the model's settings.

class IMergeItemSpawnHandler : public virtual Object {
public:
    /// A merge has just made the item. It may not lie on a board yet.
    virtual void ExecuteSpawn(Vec2 position) = 0;
};

class IMergeItemClickHandler : public virtual Object {
public:
    virtual void ExecuteClick() = 0;
};

class IMergeItemDropSelfHandler : public virtual Object {
public:
    /// The item, already out of its cell, was dropped on another. True when that used it up.
    virtual bool ExecuteDropSelf(EntityInstance& bottomEntity) = 0;
};

class IMergeItemDropCatchHandler : public virtual Object {
public:
    /// Another item was dropped on this one. True when it was taken.
    virtual bool ExecuteDropCatch(EntityInstance& upperEntity) = 0;
};

}  // namespace Fernhollow
