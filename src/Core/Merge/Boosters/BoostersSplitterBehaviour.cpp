/*
 * Supplies the splitting booster's result, the chain's previous item, and places a second copy of
 * it nearby.
 */
#include "Core/Merge/Boosters/BoostersSplitterBehaviour.h"

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

Ref<EntityBehaviour> BoostersSplitterSettings::CreateBehaviour() {
    return New<BoostersSplitterBehaviour>(*this);
}

EntityModel* BoostersSplitterBehaviour::ResultFor(const MergeItemBaseBehaviour& target) const {
    // Null for an item that may not be dragged, so CanApplyBooster refuses it.
    return target.AllowDrag ? target.settings->chain->GetPrev(*target.settings) : nullptr;
}

void BoostersSplitterBehaviour::SpawnMore(EntityModel& result, Vec2 position, const BoardCell& cell) {
    // The search does not exclude the target's cell, so the first result must already fill it. On
    // a full board there is no second copy, yet target and booster are still used up.
    if (BoardCell* room = cell.board->GetNearestEmptyCell(cell))
        _itemsManager->SpawnItemToCell(result, _reason, position, *room);
}

DESCRIBE(BoostersSplitterSettings) {}

DESCRIBE(BoostersSplitterBehaviour) {}

}  // namespace Fernhollow
