#pragma once

#include "tools/drive/Game/Play/Plan.h"

namespace Fernhollow::Drive {

class Hand;

/// Picks and makes one move on the board, towards the orders.
class Merger {
public:
    explicit Merger(Hand& hand) : _hand(hand), _plan(Plan::ForOpenOrders()), _free(FreePieces()) {}

    /// False when there is nothing to do but wait.
    bool TryMove();

private:
    bool TryHandIn();
    bool TryTakeInbox();
    bool TryMerge();
    bool TryUseWand();
    bool TryCollect();
    bool TryUnblock();
    bool TryEmptyContainer();
    bool TryGenerate();

    void Merge(Pair pair);
    std::optional<Pair> SpareTwins() const;
    /// The generator to tap for the most urgent order that can be worked on.
    Piece* BestGenerator() const;
    bool TryTap(const Piece* piece);

    Hand& _hand;
    const Plan _plan;
    const Pieces _free;
};

}  // namespace Fernhollow::Drive
