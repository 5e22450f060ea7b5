/*
 * Picks a random model from the settings and spawns it near the item, or nothing when no model or
 * cell is found.
 */
#include "Core/Merge/Items/MergeExtraSpawnBehaviour.h"

#include "Core/Merge/Items/ItemsManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

Ref<EntityBehaviour> MergeExtraSpawnSettings::CreateBehaviour() {
    return New<MergeExtraSpawnBehaviour>(*this);
}

void MergeExtraSpawnBehaviour::SpawnBonus() {
    EntityModel* model = EntityExtensions::GetRandomModel(settings->extraItemSpawned);
    if (!model) return;
    // callSpawnBehaviour keeps its default of false, so the extra item's own spawn handlers do not
    // start a chain.
    if (BoardCell* room = FindRoomNearby())
        _itemsManager->SpawnItemToCell(*model, "ExtraSpawn", Item().ViewPosition(), *room);
}

DESCRIBE(MergeExtraSpawnSettings) {
    type.Field("extraItemSpawned", &MergeExtraSpawnSettings::extraItemSpawned);
}

DESCRIBE(MergeExtraSpawnBehaviour) {}

}  // namespace Fernhollow
