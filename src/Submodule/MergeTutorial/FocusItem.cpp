/*
 * Selects an item's cell by way of the drag controller's board view. Without that view nothing is
 * selected, though FocusItem still makes the item's entity the active one.
 */
#include "Submodule/MergeTutorial/FocusItem.h"

#include "General/Entities/EntityInstance.h"
#include "Submodule/MergeView/Board/BoardView.h"

namespace Fernhollow {

void SelectCellOf(const MergeItemBaseBehaviour& item, MergeSelectionController& selection, MergeDragController& drag) {
    if (const BoardView* board = drag.GetBoardView()) selection.SelectCell(board->ViewOf(item.FindCell()));
}

void FocusItem(const MergeItemBaseBehaviour& item, MergeSelectionController& selection, MergeDragController& drag) {
    SelectCellOf(item, selection, drag);
    drag.SetActiveItem(item.entity);
}

}  // namespace Fernhollow
