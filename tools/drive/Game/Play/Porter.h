#pragma once

#include "tools/drive/Game/Play/Pieces.h"

namespace Fernhollow::Drive {

class Hand;
class Plan;

/// Keeps room on the board: packs away or sells what is in the way, and unpacks what has a use again.
class Porter {
public:
    explicit Porter(Hand& hand) : _hand(hand) {}

    /// One move, if the board is full or something is wanted from the bag.
    bool TryTidy(const Plan& plan);
    /// One move in the bag's open window. False when nothing more is wanted from it.
    bool TryUnpack(SceneObject& bagWindow);

private:
    bool TryStore();
    bool TrySell(const Plan& plan);

    Hand& _hand;
};

}  // namespace Fernhollow::Drive
