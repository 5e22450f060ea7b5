/*
 * Marks the board cells whose items could merge with a given item, and takes the marks away again.
 * Create searches the filled cells of the current board and passes over those already marked.
 * SetDependency must come before it, as the marks hang on the cell views of that board view.
 */
#include "Submodule/MergeView/Effects/PotentialMergeFXSpawner.h"

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/MergeView/Board/BoardView.h"
#include "Submodule/MergeView/Effects/MergeBoardFXManager.h"
#include "Submodule/MergeView/MergeUtils.h"

namespace Fernhollow {

void PotentialMergeFXSpawner::SetDependency(BoardView& boardView) {
    _boardView = boardView;
}

void PotentialMergeFXSpawner::Create(const EntityInstance& item) {
    for (const BoardCell* cell : LookupForPotentialMergeableCellsOnBoard(item)) SpawnVFX(cell);
}

void PotentialMergeFXSpawner::Clear() {
    for (const BoardCell* cell : _vfxMap.Keys()) DestroyVFX(cell);
}

std::vector<BoardCell*> PotentialMergeFXSpawner::LookupForPotentialMergeableCellsOnBoard(
    const EntityInstance& item) const {
    // A copy, so the erasing below leaves the board's own list as it is.
    std::vector<BoardCell*> cells = _boardsManager.currentBoard->FilledCells.Items();
    std::erase_if(cells, [&](const BoardCell* cell) { return !MergeUtils::IsMergeableTo(&item, cell->item); });
    return cells;
}

void PotentialMergeFXSpawner::SpawnVFX(const BoardCell* cell) {
    BoardCellView* view = _boardView->ViewOf(cell);
    if (view && !IsMarked(cell)) _vfxMap.Add(cell, _fxManager.CreatePotentialMergeTipFX(*view));
}

void PotentialMergeFXSpawner::DestroyVFX(const BoardCell* cell) {
    // The mark may still be fading when its entry goes, so the cell can be marked afresh in the
    // meantime.
    _vfxMap.ValueOr(cell).End(false);
    _vfxMap.Remove(cell);
}

DESCRIBE(PotentialMergeFXSpawner) {}

}  // namespace Fernhollow
