/*
 * Holds the selected cell view and item and announces them through OnSelected. SelectCell moves
 * the frame from the old cell to the new one, then hands that cell's item, or null, to SelectItem.
 * The item is stored before the event is raised, so a listener that asks SelectedItem gets the new
 * one.
 */
#include "Submodule/MergeView/Input/MergeSelectionController.h"

#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityInstance.h"
#include "Submodule/MergeView/Board/BoardCellView.h"
#include "Submodule/MergeView/Items/IMergeItemView.h"

namespace Fernhollow {

MergeSelectionController::MergeSelectionController(ItemsManager& itemsManager) : _itemsManager(itemsManager) {
    _itemsManager.OnItemDestroyed.Add(this, &MergeSelectionController::HandlerItemDestroyed);
}

void MergeSelectionController::Dispose() {
    _itemsManager.OnItemDestroyed.RemoveAll(this);
}

void MergeSelectionController::SelectCell(BoardCellView* cellView) {
    if (_selectedCell) _selectedCell->SetSelected(false);
    _selectedCell = cellView && !cellView->Empty() ? cellView : nullptr;
    if (!_selectedCell) return SelectItem(nullptr);

    _selectedCell->SetSelected(true);
    SelectItem(_selectedCell->cell->item);
}

void MergeSelectionController::SelectItem(EntityInstance* item) {
    _selectedInstance = item;
    OnSelected(item);
}

void MergeSelectionController::InvokeClick() {
    if (_selectedInstance) OnClick(*_selectedInstance);
}

IMergeItemView* MergeSelectionController::SelectedView() const {
    return IMergeItemView::Of(_selectedInstance);
}

void MergeSelectionController::HandlerItemDestroyed(EntityInstance& item) {
    // Losing the selected item takes the frame off too. With no cell selected, the loss of any
    // item clears the selection, even one made through SelectItem alone.
    if (!_selectedCell || _selectedInstance == &item) SelectCell(nullptr);
}

DESCRIBE(MergeSelectionController) {}

}  // namespace Fernhollow
