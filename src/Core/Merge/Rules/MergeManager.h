#pragma once

#include "Engine/Object/Event.h"
#include "Engine/Object/Ref.h"

namespace Fernhollow {

class BoardCell;
class BoardsManager;
class EntityInstance;
class IMergeMediator;
class ItemsManager;
class MergeDiscoveryManager;

/// The merge itself: two items become the next of their chain, and the covers around them break.
class MergeManager final : public virtual Object {
public:
    MergeManager(BoardsManager& boardsManager, ItemsManager& itemsManager, MergeDiscoveryManager& discoveryManager,
                 IMergeMediator& mergeMediator);

    /// Merges a dragged item, already out of its own cell, with the item of this cell. Gives the result, or null with
    /// nothing changed.
    EntityInstance* TryToMerge(EntityInstance& item, BoardCell& cell);

    Event<EntityInstance&, BoardCell&> OnItemsMerged;

private:
    BoardsManager& _boardsManager;
    ItemsManager& _itemsManager;
    MergeDiscoveryManager& _discoveryManager;
    IMergeMediator& _mergeMediator;
};

}  // namespace Fernhollow
