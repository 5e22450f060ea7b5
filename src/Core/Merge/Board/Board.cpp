/*
 * Tracks a grid of cells and which of them are free, and answers searches by position, distance
 * and content. Setup drops the old grid and builds one whose cells are all inactive, so both lists
 * stay empty until a caller activates cells and calls RefreshEmptyCells. From then on a cell's
 * change event moves it between EmptyCells and FilledCells, and the searches for room or for an
 * item read those lists.
 */
#include "Core/Merge/Board/Board.h"

#include <algorithm>
#include <limits>

#include "Architecture/Logger/Log.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Engine/Object/Lists.h"
#include "Engine/System/Maths/Random.h"

namespace Fernhollow {

namespace {

float Distance(const BoardCell& cell, Vec2 position) {
    return glm::distance(Vec2(cell.pos), position);
}

}  // namespace

Board::Board(ItemsManager& itemsManager, int width, int height) : _itemsManager(itemsManager) {
    Setup(width, height);
}

void Board::Setup(int width, int height) {
    ClearGrid();
    Width = width;
    Height = height;
    BuildGrid();
}

void Board::BuildGrid() {
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            AllCells.push_back(New<BoardCell>(*this, Vec2Int(x, y)));
            AllCells.back()->OnContentChanged.Add(this, &Board::HandleCellContentChanged);
        }
    }
}

void Board::ClearGrid() {
    for (BoardCell* cell : AllCells) {
        if (cell->item) _itemsManager.DestroyItem(*cell->item, ItemsManager::UnloadReason);
        cell->OnContentChanged.Remove(this, &Board::HandleCellContentChanged);
    }
    AllCells.clear();
    // EmptyCells and FilledCells hold plain pointers into AllCells. With no cells left, this
    // empties both, so neither keeps a pointer to a cell of the old grid.
    RefreshEmptyCells();
}

void Board::HandleCellContentChanged(BoardCell& cell, bool, bool) {
    // SetItem has already stored the item when this runs. Returning early only keeps a hole out of
    // both lists.
    if (!cell.Active) {
        Log::Error("Trying change state of non-active cell at ({0}, {1}) !", cell.pos.x, cell.pos.y);
        return;
    }
    (cell.item ? EmptyCells : FilledCells).Remove(&cell);
    (cell.item ? FilledCells : EmptyCells).Add(&cell);
}

void Board::RefreshEmptyCells() {
    EmptyCells.clear();
    FilledCells.clear();
    for (BoardCell* cell : AllCells) {
        if (cell->Active) (cell->item ? FilledCells : EmptyCells).Add(cell);
    }
}

void Board::ClearAllFilledCells(const std::string& reason) {
    for (EntityInstance* item : Items()) _itemsManager.DestroyItem(*item, reason);
    RefreshEmptyCells();
}

void Board::EnableBehaviours() {
    for (EntityInstance* item : Items()) MergeItemBaseBehaviour::Of(*item).Enable();
    IsActive = true;
}

void Board::DisableBehaviours() {
    for (EntityInstance* item : Items()) MergeItemBaseBehaviour::Of(*item).Disable();
    IsActive = false;
}

std::vector<EntityInstance*> Board::Items() const {
    std::vector<EntityInstance*> items;
    for (const BoardCell* cell : FilledCells) items.push_back(cell->item);
    return items;
}

BoardCell* Board::Item(int x, int y) const {
    // Relies on the row-by-row order of BuildGrid: with a Width of 7, the cell (2, 3) is at index
    // 3 * 7 + 2 = 23.
    return IsValidPosition(x, y) ? AllCells.at(y * Width + x).Get() : nullptr;
}

BoardCell* Board::FindCellByEntity(const EntityInstance& entity) const {
    for (BoardCell* cell : FilledCells) {
        if (cell->item.Get() == &entity) return cell;
    }
    return nullptr;
}

BoardCell* Board::FindCellByID(const std::string& id) const {
    for (BoardCell* cell : FilledCells) {
        if (cell->item && cell->item->model->ID == id) return cell;
    }
    return nullptr;
}

BoardCell* Board::GetRandomEmptyCell() const {
    return EmptyCells.empty() ? nullptr : EmptyCells[Random::Shared().Range(0, CountOf(EmptyCells))];
}

Board::Cells Board::GetNearestSortedEmptyCells(Vec2 position) const {
    Cells cells = EmptyCells.Items();
    // Sorts a copy, so EmptyCells keeps its order. The sort is stable, so cells at the same
    // distance stay in that order too.
    std::ranges::stable_sort(cells, {}, [&](const BoardCell* cell) { return Distance(*cell, position); });
    return cells;
}

BoardCell* Board::GetNearestEmptyCell(const BoardCell& cell, bool excludeSearchCell) const {
    return NearestEmptyCell(cell.pos, excludeSearchCell ? &cell : nullptr);
}

BoardCell* Board::NearestEmptyCell(Vec2 position, const BoardCell* except) const {
    BoardCell* best = nullptr;
    for (BoardCell* cell : EmptyCells) {
        // The strict comparison lets the first of several equally near cells win. A null except
        // rules out nothing.
        if (cell != except && (!best || Distance(*cell, position) < Distance(*best, position))) best = cell;
    }
    return best;
}

BoardCell* Board::GetNearestEmptyCellInSquareRadius(const BoardCell& originCell, int radius) const {
    BoardCell* best = nullptr;
    int bestDistance = std::numeric_limits<int>::max();
    for (BoardCell* cell : EmptyCells) {
        // A diagonal neighbour at 1.41 counts as 1, and an offset of (2, 2) at 2.83 counts as 2,
        // but (3, 3) at 4.24 counts as 4 and falls outside a radius of 3. Cells that truncate to
        // the same distance tie, so the first one found wins, even a diagonal over a straight
        // neighbour. The origin itself, if empty, wins with 0.
        const int distance = TruncateToInt(Distance(*cell, originCell.pos));
        if (distance > radius || distance >= bestDistance) continue;
        best = cell;
        bestDistance = distance;
    }
    return best;
}

Board::Cells Board::GetNeibourCells(const BoardCell& cell) const {
    return CellsAround(cell, {{0, 1}, {1, 0}, {0, -1}, {-1, 0}});
}

Board::Cells Board::GetDiagonalNeibourCells(const BoardCell& cell) const {
    return CellsAround(cell, {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}});
}

Board::Cells Board::CellsAround(const BoardCell& cell, std::initializer_list<Vec2Int> offsets) const {
    Cells cells;
    for (const Vec2Int& offset : offsets) {
        // Positions outside the grid are skipped, so the corner (0, 0) of a larger board gets two
        // straight neighbours and one diagonal.
        if (BoardCell* neighbour = Item(cell.pos + offset)) cells.push_back(neighbour);
    }
    return cells;
}

}  // namespace Fernhollow
