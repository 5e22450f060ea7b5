/*
 * Replaces a dragged item and the item of the cell it is dropped on with the next model of the
 * dragged item's chain. TryToMerge first settles whether a merge is possible, and up to that point
 * nothing has changed. It then creates the result, destroys both sources, fills the cell and tells
 * the neighbours. The event and the mediator come last, when the cell already holds the result.
 */
#include "Core/Merge/Rules/MergeManager.h"

#include "Core/Merge/Blockers/MergeItemSpawnerBlockerBehaviour.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/Rewards/MergeDiscoveryManager.h"
#include "Core/Merge/Rules/IMergeMediator.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

namespace {

// Null refuses the merge: one side forbids it, the dragged item has no chain, or the chain has no
// result for this pair.
EntityModel* ResultOf(const MergeItemBaseBehaviour& dragged, const MergeItemBaseBehaviour& target) {
    const MergeChainModel* chain = dragged.settings->chain;
    if (!dragged.AllowMerge || !target.AllowMerge || !chain) return nullptr;
    return chain->GetNext(*dragged.settings, *target.settings);
}

void FinishUnlocking(const EntityInstance& item) {
    if (auto* blocker = item.GetBehaviour<MergeItemSpawnerBlockerBehaviour>()) blocker->SkipUnlocking();
}

// Side and corner neighbours get separate calls, so that an item can answer the two differently;
// cells without an item are skipped.
void BreakCoversAround(const BoardCell& cell) {
    for (const BoardCell* neighbour : cell.board->GetNeibourCells(cell)) {
        if (neighbour->item) MergeItemBaseBehaviour::Of(*neighbour->item).NearMergeHappened();
    }
    for (const BoardCell* neighbour : cell.board->GetDiagonalNeibourCells(cell)) {
        if (neighbour->item) MergeItemBaseBehaviour::Of(*neighbour->item).DiagonalMergeHappened();
    }
}

}  // namespace

MergeManager::MergeManager(BoardsManager& boardsManager, ItemsManager& itemsManager,
                           MergeDiscoveryManager& discoveryManager, IMergeMediator& mergeMediator)
    : _boardsManager(boardsManager),
      _itemsManager(itemsManager),
      _discoveryManager(discoveryManager),
      _mergeMediator(mergeMediator) {}

EntityInstance* MergeManager::TryToMerge(EntityInstance& item, BoardCell& cell) {
    // An item cannot merge with itself, which would destroy it twice below.
    if (!cell.item || cell.item.Get() == &item) return nullptr;
    EntityInstance& target = *cell.item;
    EntityModel* model = ResultOf(MergeItemBaseBehaviour::Of(item), MergeItemBaseBehaviour::Of(target));
    if (!model) return nullptr;

    FinishUnlocking(item);
    FinishUnlocking(target);

    // Has to come before the target is destroyed, since the result appears at the target's view
    // position.
    EntityInstance& result =
        _itemsManager.CreateItem(*model, "Merge", {}, MergeItemBaseBehaviour::Of(target).ViewPosition());
    MergeItemBaseBehaviour::Of(result).ExecuteSpawn(cell.pos);
    _itemsManager.DestroyItem(item, "Merge");
    _itemsManager.DestroyItem(target, "Merge");
    cell.SetItem(&result, false, true);
    MergeItemBaseBehaviour::Of(result).Enable();
    _discoveryManager.Discover(*model);
    BreakCoversAround(cell);

    _boardsManager.SetDirty();
    OnItemsMerged(result, cell);
    _mergeMediator.ItemsMerged();
    return &result;
}

DESCRIBE(MergeManager) {}

}  // namespace Fernhollow
