/*
 * Carries out, through the items manager, the ways a source changes the board. Each pick's covers
 * travel with its model. Spawn and Become dereference that model, so an empty pick must be caught
 * by the caller; Vanish checks for itself.
 */
#include "Core/Merge/Sources/ItemSourceBehaviour.h"

#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Items/ItemsManager.h"

namespace Fernhollow {

void ItemSourceBehaviour::Spawn(const EntityModelWithCovers& pick, const std::string& reason, BoardCell& cell) const {
    _itemsManager->SpawnItemToCell(*pick.model, reason, Item().ViewPosition(), cell, false, pick.covers);
}

void ItemSourceBehaviour::Become(const EntityModelWithCovers& pick, const std::string& reason) const {
    if (BoardCell* cell = Item().FindCell())
        _itemsManager->ReplaceItemInCell(*pick.model, reason, *cell, false, pick.covers);
}

void ItemSourceBehaviour::Vanish(const std::string& reason, const WeightedModels& leftovers,
                                 const std::string& leftoverReason) const {
    // Cell and position are read before DestroyItem, as the destroyed item can't be relied on for
    // them.
    BoardCell* cell = Item().FindCell();
    const Vec2 position = Item().ViewPosition();
    _itemsManager->DestroyItem(*entity, reason);

    const EntityModelWithCovers pick = SpawnLists::PickByWeight(leftovers);
    if (pick.model && cell)
        _itemsManager->SpawnItemToCell(*pick.model, leftoverReason, position, *cell, false, pick.covers);
}

}  // namespace Fernhollow
