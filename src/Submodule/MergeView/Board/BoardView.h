#pragma once

#include "Engine/Object/OrderedMap.h"
#include "Submodule/MergeView/Board/BoardCellView.h"

namespace Fernhollow {

class Board;

/// Shows a board as a grid of cell views around its origin. In its own space a cell is one unit; it scales itself to
/// fit its parent's rectangle.
class BoardView final : public Component {
public:
    void Construct(ViewItemsManager& viewItemsManager, BoardCellView::Pool& cellViewPool);

    /// Builds every cell and item view afresh.
    void SetupBoard(Board& board);
    /// Suspends the board's items and gives all views back.
    void ClearBoard();

    bool ContainsWorldPoint(Vec2 point) const;
    /// These give null where there is no view.
    BoardCellView* ViewOf(const BoardCell* cell) const { return cellsView.ValueOr(cell); }
    BoardCellView* ViewAt(Vec2 worldPoint) const;

    /// Holes included, row by row from the bottom.
    OrderedMap<const BoardCell*, Weak<BoardCellView>> cellsView;

private:
    friend Description<BoardView>;

    void FitParent(Vec2 cells);
    void CreateGrid();
    void ClearGrid();

    Weak<PointChecker> _pointChecker;
    /// The room, in cells, that the frame takes on each side.
    float _frameWidth = 0;
    Weak<ViewItemsManager> _viewItemsManager;
    Weak<BoardCellView::Pool> _cellViewPool;
    Ref<Board> _board;
};

}  // namespace Fernhollow
