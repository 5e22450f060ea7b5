#pragma once

#include <algorithm>
#include <vector>

#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "General/Entities/EntityInstance.h"

/// What the player makes of the items in front of them.
namespace Fernhollow::Drive {

using Piece = MergeItemBaseBehaviour;
using Pieces = std::vector<Piece*>;

/// Dragging the first onto the second merges them.
struct Pair {
    Piece* dragged;
    Piece* target;
};

Board& CurrentBoard();
/// The number of empty cells.
int Room();
/// Those that can be seen, cobwebs and bubbles included.
Pieces PiecesOnBoard();
/// Those without any cover.
Pieces FreePieces();
Pieces PiecesInBag();

/// Null when none passes the test.
template <class Test>
Piece* First(const Pieces& pieces, Test test) {
    const auto found = std::ranges::find_if(pieces, [&](const Piece* piece) { return test(*piece); });
    return found == pieces.end() ? nullptr : *found;
}

template <class Behaviour>
Behaviour* As(const Piece& piece) {
    return piece.entity->GetBaseBehaviour<Behaviour>();
}

bool CanMerge(const Piece& dragged, const Piece& target);
/// Whether it belongs to a chain that orders ask for.
bool IsGoods(const Piece& piece);
/// Whether it is a generator of the item, or of one that merges into it.
bool Makes(const Piece& piece, const MergeItemBaseSettings& item);
/// Whether a merge in this cell would break a crate.
bool IsBesideCrate(const BoardCell& cell);

}  // namespace Fernhollow::Drive
