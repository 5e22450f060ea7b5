/*
 * Stores an item, points it back at its cell and board, and only then raises the event, so
 * listeners find both sides in agreement.
 */
#include "Core/Merge/Board/BoardCell.h"

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"

namespace Fernhollow {

BoardCell::BoardCell(Board& owner, Vec2Int position) : pos(position), board(owner) {}

void BoardCell::SetItem(EntityInstance* newItem, bool instant, bool translate) {
    item = newItem;
    // An item that leaves keeps its old boardCell, and a moved item's former cell is not emptied
    // here.
    if (newItem) {
        auto& placed = MergeItemBaseBehaviour::Of(*newItem);
        placed.boardCell = this;
        placed.SetBoard(*board);
    }
    OnContentChanged(*this, instant, translate);
}

}  // namespace Fernhollow
