#pragma once

#include <string>
#include <vector>

#include "Core/Merge/Board/BoardCell.h"
#include "Engine/Object/OrderedSet.h"

namespace Fernhollow {

class ItemsManager;

/// A grid of cells. It knows which are free and answers every question of where; items are made and destroyed by
/// `ItemsManager`. Positions are in cells, and a search that finds nothing gives null.
class Board final : public virtual Object {
public:
    using Cells = std::vector<BoardCell*>;

    /// A board of holes.
    Board(ItemsManager& itemsManager, int width, int height);

    /// Destroys all items and begins again with holes, at this size.
    void Setup(int width, int height);
    /// Sorts the cells into empty and filled anew; needed after their `Active` has been changed.
    void RefreshEmptyCells();
    void ClearAllFilledCells(const std::string& reason);

    /// Lets the items' timers and per-frame work run while the board is on screen, and suspends them when it is not.
    void EnableBehaviours();
    void DisableBehaviours();

    bool IsValidPosition(int x, int y) const { return x >= 0 && x < Width && y >= 0 && y < Height; }
    /// The cell at the position; null outside the grid.
    BoardCell* Item(int x, int y) const;
    BoardCell* Item(Vec2Int position) const { return Item(position.x, position.y); }
    BoardCell* TopLeft() const { return Item(0, Height - 1); }
    BoardCell* TopRight() const { return Item(Width - 1, Height - 1); }
    BoardCell* BottomLeft() const { return Item(0, 0); }
    BoardCell* BottomRight() const { return Item(Width - 1, 0); }

    BoardCell* FindCellByEntity(const EntityInstance& entity) const;
    BoardCell* FindCellByID(const std::string& id) const;

    BoardCell* GetRandomEmptyCell() const;
    Cells GetNearestSortedEmptyCells(Vec2 position) const;
    BoardCell* GetNearestEmptyCell(Vec2 position) const { return NearestEmptyCell(position, nullptr); }
    BoardCell* GetNearestEmptyCell(const BoardCell& cell, bool excludeSearchCell = false) const;
    /// Distances are cut to whole cells, so a radius of 1 takes in the diagonals.
    BoardCell* GetNearestEmptyCellInSquareRadius(const BoardCell& originCell, int radius) const;

    /// Clockwise from above, holes included.
    Cells GetNeibourCells(const BoardCell& cell) const;
    /// Clockwise from the upper right, holes included.
    Cells GetDiagonalNeibourCells(const BoardCell& cell) const;

    int Width = 0;
    int Height = 0;
    /// Built from its preset in this run.
    bool IsNew = false;
    /// The behaviours are enabled.
    bool IsActive = false;

    /// Row by row from the bottom.
    std::vector<Ref<BoardCell>> AllCells;
    /// Each active cell is in exactly one of these two; holes are in neither.
    OrderedSet<BoardCell*> EmptyCells;
    OrderedSet<BoardCell*> FilledCells;

private:
    void BuildGrid();
    void ClearGrid();
    void HandleCellContentChanged(BoardCell& cell, bool instant, bool translate);

    /// A copy to walk while items react, and perhaps come and go.
    std::vector<EntityInstance*> Items() const;
    BoardCell* NearestEmptyCell(Vec2 position, const BoardCell* except) const;
    Cells CellsAround(const BoardCell& cell, std::initializer_list<Vec2Int> offsets) const;

    ItemsManager& _itemsManager;
};

}  // namespace Fernhollow
