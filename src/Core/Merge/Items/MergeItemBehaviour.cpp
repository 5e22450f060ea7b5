/*
 * Gives item behaviours their injected services, a search for free room and a way to save timer
 * changes.
 */
#include "Core/Merge/Items/MergeItemBehaviour.h"

#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/Rules/IMergeMediator.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

BoardCell* MergeItemBehaviour::FindRoomNearby() const {
    const MergeItemBaseBehaviour& item = Item();
    // Starts from the cell the item was last put into, so the item must have been placed before.
    BoardCell* room = item.boardCell->board->GetNearestEmptyCell(*item.boardCell, true);
    if (!room) _mergeMediator->NotEnoughSpaceOnBoard(item.ViewPosition());
    return room;
}

void MergeItemBehaviour::SaveOnChange(Timer& timer) {
    timer.OnChanged.Add(this, [this] { _boardsManager->SetDirty(); });
}

DESCRIBE(MergeItemBehaviour) {
    // Injected through members, so derived constructors need not pass these on.
    type.Inject(&MergeItemBehaviour::_itemsManager)
        .Inject(&MergeItemBehaviour::_boardsManager)
        .Inject(&MergeItemBehaviour::_mergeMediator);
}

}  // namespace Fernhollow
