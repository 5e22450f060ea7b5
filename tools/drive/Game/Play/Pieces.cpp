/*
 * Reads the pieces off the current board and the bag and answers what can be done with them. The
 * lists hold pointers to the game's own behaviours, not copies, so they are for use at once and
 * not for keeping across moves that may remove an item.
 */
#include "tools/drive/Game/Play/Pieces.h"

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Chains/MergeChainType.h"
#include "Core/Merge/Covers/MergeCoverBaseSettings.h"
#include "Core/Merge/Generators/GeneratorBehaviour.h"
#include "Submodule/MergeInventory/InventoryModel.h"
#include "tools/drive/Game/GameServices.h"

namespace Fernhollow::Drive {

Board& CurrentBoard() {
    return *Service<BoardsManager>().currentBoard;
}

int Room() {
    return static_cast<int>(CurrentBoard().EmptyCells.size());
}

// Items that cannot be selected are left out, as are empty cells. FreePieces narrows this list
// further.
Pieces PiecesOnBoard() {
    Pieces pieces;
    for (const auto& cell : CurrentBoard().AllCells) {
        if (cell->item && Piece::Of(*cell->item).AllowSelect) pieces.push_back(&Piece::Of(*cell->item));
    }
    return pieces;
}

Pieces FreePieces() {
    Pieces pieces = PiecesOnBoard();
    std::erase_if(pieces, [](const Piece* piece) { return !piece->covers.empty(); });
    return pieces;
}

Pieces PiecesInBag() {
    Pieces pieces;
    for (const EntityInstance* item : Service<InventoryModel>().StoredItems()) pieces.push_back(&Piece::Of(*item));
    return pieces;
}

// The two sides are not alike: only the dragged piece has to be movable, which lets a free piece
// merge into a cobwebbed one. The last word is the chain's, which must have a next item for the
// pair.
bool CanMerge(const Piece& dragged, const Piece& target) {
    return &dragged != &target && dragged.AllowDrag && dragged.AllowMerge && target.AllowMerge &&
           dragged.settings->chain->GetNext(*dragged.settings, *target.settings);
}

bool IsGoods(const Piece& piece) {
    return piece.settings->chain->ChainType() == MergeChainType::DEFAULT;
}

bool Makes(const Piece& piece, const MergeItemBaseSettings& item) {
    const auto* generator = As<GeneratorBehaviour>(piece);
    return generator && generator->settings->HasChainItem(*item.chain, item.itemLevel);
}

// It looks at the neighbours and not at the cell itself, so it can be asked of an empty cell that
// a piece might be carried to.
bool IsBesideCrate(const BoardCell& cell) {
    return std::ranges::any_of(cell.board->GetNeibourCells(cell), [](const BoardCell* neighbour) {
        return neighbour->item && Piece::Of(*neighbour->item).GetDestroyableCover(DestroyType::ByNearMerge);
    });
}

}  // namespace Fernhollow::Drive
