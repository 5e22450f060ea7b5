#pragma once

#include "General/GameResources/GameResourceType.h"

namespace Fernhollow::Drive {

class Hand;

/// The player's errands in the village: to the map when a step can be paid, and back when none can.
class Builder {
public:
    explicit Builder(Hand& hand) : _hand(hand) {}

    /// Whether the next step of an open building waits for more of this.
    static bool Lacks(GameResourceType resource);

    /// False when there is nothing to build, or no way to the map yet.
    bool TryLeaveBoard();
    /// One move on any screen but the board.
    bool TryWork();

private:
    bool TryOpenReadyBuilding();

    Hand& _hand;
};

}  // namespace Fernhollow::Drive
