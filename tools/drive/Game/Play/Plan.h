#pragma once

#include "Engine/Object/OrderedSet.h"
#include "tools/drive/Game/Play/Pieces.h"

namespace Fernhollow {
class Quest;
}

namespace Fernhollow::Drive {

/// What the items on the board are meant for. Each order in turn sets aside the best pieces that are left, so that
/// nothing is merged past what somebody wants. It holds for one move.
class Plan {
public:
    /// Orders that pay most for the work that is left come first.
    static Plan ForOpenOrders();

    /// All of these lists have the most urgent first.
    std::vector<Pair> merges;
    /// The pieces that are set aside.
    OrderedSet<Piece*> kept;
    /// The ordered items for which there are not yet enough pieces.
    std::vector<const MergeItemBaseSettings*> lacking;

private:
    explicit Plan(const Pieces& pieces) : _pieces(pieces) {}

    void Serve(const Quest& order);
    /// The piece itself if it is there. Otherwise null, and what goes into it is set aside.
    Piece* Gather(const MergeChainModel& chain, int level);
    Piece* Keep(const MergeChainModel& chain, int level, bool inCobweb);

    Pieces _pieces;
    /// How many items of the first level the orders still need.
    int _shortfall = 0;
};

}  // namespace Fernhollow::Drive
