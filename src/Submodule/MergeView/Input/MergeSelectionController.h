#pragma once

#include "Engine/Object/Event.h"
#include "Engine/Object/IDisposable.h"
#include "Engine/Object/Ref.h"

namespace Fernhollow {

class BoardCellView;
class EntityInstance;
class IMergeItemView;
class ItemsManager;

/// Keeps the one selected cell of the board and shows its frame. The selection ends with its item.
class MergeSelectionController final : public IDisposable {
public:
    explicit MergeSelectionController(ItemsManager& itemsManager);

    void Dispose() override;

    /// An empty cell clears the selection, as null does.
    void SelectCell(BoardCellView* cellView);
    /// Leaves the frame where it is.
    void SelectItem(EntityInstance* item);
    void InvokeClick();

    EntityInstance* SelectedItem() const { return _selectedInstance; }
    IMergeItemView* SelectedView() const;

    /// Raised for every selection: of the same item again, and of nothing.
    Event<EntityInstance*> OnSelected;
    /// The selected item was tapped a second time.
    Event<EntityInstance&> OnClick;

private:
    void HandlerItemDestroyed(EntityInstance& item);

    ItemsManager& _itemsManager;
    Weak<BoardCellView> _selectedCell;
    Ref<EntityInstance> _selectedInstance;
};

}  // namespace Fernhollow
