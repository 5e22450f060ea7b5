/*
 * Fills boards cell by cell from a preset or a save and copies them back into save data. Both ways
 * start from BlankBoard, set each cell's Active and item, and finish with RefreshEmptyCells.
 * Presets skip ids that already exist, so saves have to be loaded first for presets to fill only
 * the gaps.
 */
#include "Core/Merge/Board/BoardsManager.h"

#include "Architecture/Logger/Log.h"
#include "Core/Merge/Board/BoardPreset.h"
#include "Core/Merge/Board/MergeSaveData.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityInstance.h"

namespace Fernhollow {

void BoardsManager::LoadBoardsFromPresets(const std::vector<Ref<BoardPreset>>& presets) {
    for (const auto& preset : presets) {
        if (!boards.Contains(preset->AssetName)) BuildBoard(*preset);
    }
}

void BoardsManager::BuildBoard(const BoardPreset& preset) {
    Board& board = BlankBoard(preset.AssetName, preset.size.x, preset.size.y);
    board.IsNew = true;
    for (BoardCell* cell : board.AllCells) {
        const PresetCell& start = preset.CellFor(cell->pos);
        // Must precede SetItem, because the board's handler logs an error and lists nothing for an
        // inactive cell.
        cell->Active = start.active;
        if (start.entity) cell->SetItem(&_itemsManager.CreateItem(*start.entity, "Load", start.covers));
    }
    // Active cells that got no item raised no event, so they enter EmptyCells only here.
    board.RefreshEmptyCells();
}

void BoardsManager::LoadBoards(const MergeSaveData& saveData) {
    for (const auto& [id, save] : saveData.boards) {
        if (save.IsUsable()) {
            LoadBoard(id, save);
        } else {
            Log::Error("The saved board '{0}' is {1} x {2} but has {3} cells; it starts again from its preset", id,
                       save.width, save.height, save.cells.size());
        }
    }
}

void BoardsManager::LoadBoard(const std::string& id, const BoardSave& save) {
    Board& board = BlankBoard(id, save.width, save.height);
    for (BoardCell* cell : board.AllCells) {
        // IsUsable has matched the cell count to the size, so the index is in range: column 1 of
        // row 2 in a board 5 wide is 11.
        const auto& saved = save.cells[cell->pos.y * save.width + cell->pos.x];
        cell->Active = !saved || saved->active;
        if (!saved) {
            Log::Error("The saved board '{0}' lacks its cell ({1}, {2}); it is left empty", id, cell->pos.x,
                       cell->pos.y);
        } else if (EntityInstance* item = _itemsManager.LoadItem(saved->item)) {
            cell->SetItem(item);
        }
    }
    board.RefreshEmptyCells();
}

Board& BoardsManager::BlankBoard(const std::string& id, int width, int height) {
    Ref<Board>* board = boards.Find(id);
    // An existing board is set up again in place, so mainBoard and currentBoard keep pointing at
    // the live one.
    if (!board) return *boards.Add(id, New<Board>(_itemsManager, width, height));
    (*board)->Setup(width, height);
    return **board;
}

void BoardsManager::SaveBoards(MergeSaveData& saveData) const {
    for (const auto& [id, board] : boards) {
        BoardSave save{board->Width, board->Height, {}};
        for (const BoardCell* cell : board->AllCells) {
            save.cells.push_back(CellSave{cell->Active, _itemsManager.SaveItem(cell->item)});
        }
        // Replaces the entry of the same id; entries for ids not among the boards stay as they
        // are.
        saveData.boards[id] = std::move(save);
    }
}

void BoardsManager::SelectMainBoard(const std::string& id) {
    mainBoard = boards.At(id);
}

void BoardsManager::SelectBoard(const std::string& id) {
    // Set before the event, so listeners already read the new board. An unknown id throws first
    // and leaves the old selection.
    currentBoard = boards.At(id);
    OnBoardChanged();
}

DESCRIBE(BoardsManager) {}

}  // namespace Fernhollow
