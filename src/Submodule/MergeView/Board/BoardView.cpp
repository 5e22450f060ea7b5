/*
 * Turns a board into a grid of pooled cell views and finds the view under a point. Setting up a
 * board first clears the one before, then scales this object to its parent and spawns a view for
 * each cell, kept in one map that lookups and clearing both use. Construct has to run first, as
 * the grid is built from the pool and the manager it stores.
 */
#include "Submodule/MergeView/Board/BoardView.h"

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/MergeView/Board/PointChecker.h"
#include "Submodule/MergeView/Items/ViewItemsManager.h"

namespace Fernhollow {

void BoardView::Construct(ViewItemsManager& viewItemsManager, BoardCellView::Pool& cellViewPool) {
    _viewItemsManager = viewItemsManager;
    _cellViewPool = cellViewPool;
}

void BoardView::SetupBoard(Board& board) {
    ClearBoard();
    _board = board;
    FitParent({board.Width, board.Height});
    CreateGrid();
}

void BoardView::ClearBoard() {
    if (_board) _board->DisableBehaviours();
    ClearGrid();
}

bool BoardView::ContainsWorldPoint(Vec2 point) const {
    return _pointChecker->ContainsWorldPoint(point);
}

BoardCellView* BoardView::ViewAt(Vec2 worldPoint) const {
    for (const auto& [cell, view] : cellsView) {
        if (view->ContainsWorldPoint(worldPoint)) return view;
    }
    return nullptr;
}

void BoardView::FitParent(Vec2 cells) {
    // The frame counts on both sides: with a frame of 0.5, a board of 7 by 9 is fitted as 8 by 10
    // cells. The smaller quotient then keeps the cells square and the whole board inside.
    const Vec2 cellSize = GetObject().Parent()->Size() / (cells + 2 * _frameWidth);
    GetObject().SetSize(cells);
    GetObject().SetScale(std::min(cellSize.x, cellSize.y));
}

void BoardView::CreateGrid() {
    // Centres the grid on the origin: with 7 columns the middle is 3, so columns 0 to 6 land at -3
    // to 3.
    const Vec2 middle = Vec2(_board->Width - 1, _board->Height - 1) / 2.0f;
    for (const auto& cell : _board->AllCells) {
        if (cell->item) _viewItemsManager->CreateItemView(*cell->item, cell->pos);
        cellsView.Add(cell, _cellViewPool->Spawn(GetObject(), *cell, Vec2(cell->pos) - middle));
    }
}

void BoardView::ClearGrid() {
    for (const auto& [cell, view] : cellsView) {
        // Both are weak references, so either may be null by now.
        if (view && _cellViewPool) _cellViewPool->Despawn(*view);
    }
    cellsView.clear();
}

DESCRIBE(BoardView) {
    type.Field("_pointChecker", &BoardView::_pointChecker).Field("_frameWidth", &BoardView::_frameWidth);
}

}  // namespace Fernhollow
