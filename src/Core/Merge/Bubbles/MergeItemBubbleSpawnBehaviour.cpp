/*
 * Gives a merge the chance of a bonus: a second item of the same model, covered by a bubble, in an
 * empty cell near the first. Nothing happens when no bubble model is set, the draw fails or there
 * is no room.
 */
#include "Core/Merge/Bubbles/MergeItemBubbleSpawnBehaviour.h"

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Maths/Random.h"

namespace Fernhollow {

Ref<EntityBehaviour> MergeItemBubbleSpawnSettings::CreateBehaviour() {
    return New<MergeItemBubbleSpawnBehaviour>(*this);
}

void MergeItemBubbleSpawnBehaviour::SpawnBonus() {
    // With a probability of 0.1, a draw of 0.05 goes on to spawn and one of 0.4 stops here.
    if (!settings->bubbleModel || settings->spawnProbability < Random::Shared().Value()) return;
    const MergeItemBaseBehaviour& item = Item();
    BoardCell* room = item.GetBoard()->GetNearestEmptyCell(*item.boardCell, true);
    if (!room) return;
    _itemsManager->SpawnItemToCell(*entity->model, "ExtraBubbleSpawn", item.ViewPosition(), *room, false,
                                   {settings->bubbleModel});
}

DESCRIBE(MergeItemBubbleSpawnSettings) {
    using Self = MergeItemBubbleSpawnSettings;
    type.Field("bubbleModel", &Self::bubbleModel).Field("spawnProbability", &Self::spawnProbability);
}

DESCRIBE(MergeItemBubbleSpawnBehaviour) {}

}  // namespace Fernhollow
