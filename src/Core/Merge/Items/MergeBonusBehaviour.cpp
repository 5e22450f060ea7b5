/*
 * Calls SpawnBonus at once for an item that already has a board, and otherwise on its OnBoardSet,
 * unsubscribing first.
 */
#include "Core/Merge/Items/MergeBonusBehaviour.h"

namespace Fernhollow {

void MergeBonusBehaviour::ExecuteSpawn(Vec2) {
    if (Item().GetBoard()) {
        SpawnBonus();
    } else {
        Item().OnBoardSet.Add(this, &MergeBonusBehaviour::HandleBoardSet);
    }
}

void MergeBonusBehaviour::HandleBoardSet() {
    Item().OnBoardSet.Remove(this, &MergeBonusBehaviour::HandleBoardSet);
    SpawnBonus();
}

}  // namespace Fernhollow
