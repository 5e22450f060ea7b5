#pragma once

#include "Core/Merge/Items/MergeItemBehaviour.h"

namespace Fernhollow {

/// The base of behaviours that put something beside the result of a merge. They wait until the result lies in its
/// cell, by when both sources have made room.
class MergeBonusBehaviour : public MergeItemBehaviour, public IMergeItemSpawnHandler {
public:
    void ExecuteSpawn(Vec2 position) final;

protected:
    virtual void SpawnBonus() = 0;

private:
    void HandleBoardSet();
};

}  // namespace Fernhollow
