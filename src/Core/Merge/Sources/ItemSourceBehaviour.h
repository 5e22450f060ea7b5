#pragma once

#include "Core/Merge/Items/MergeItemBehaviour.h"
#include "Core/Merge/Sources/SpawnLists.h"

namespace Fernhollow {

/// The base of generators and droppers: items that give out other items on a tap, and may go when they are empty.
class ItemSourceBehaviour : public MergeItemBehaviour, public IMergeItemClickHandler {
protected:
    /// The new item flies out of this one.
    void Spawn(const EntityModelWithCovers& pick, const std::string& reason, BoardCell& cell) const;
    /// Turns this item into the picked one on the spot.
    void Become(const EntityModelWithCovers& pick, const std::string& reason) const;
    /// Destroys this item, and leaves one of the list, if it has any, in its cell.
    void Vanish(const std::string& reason, const WeightedModels& leftovers, const std::string& leftoverReason) const;
};

}  // namespace Fernhollow
