/*
 * Makes one item for every paid tap, from a weighted list or from a sequence that goes round. The
 * base class has already tested and charged the tap; this class picks, moves the sequence on and
 * then lets the base class settle an empty generator.
 */
#include "Core/Merge/Generators/MergeItemSpawnerBaseBehaviour.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

Ref<SaveObject> MergeItemSpawnerBaseBehaviour::Save() {
    const auto save = New<MergeItemSpawnerBaseSave>();
    SaveCharges(*save);
    return save;
}

void MergeItemSpawnerBaseBehaviour::Load(SaveObject& save) {
    LoadCharges(*save.As<MergeItemSpawnerBaseSave>());
}

EntityModelWithCovers MergeItemSpawnerBaseBehaviour::TryGetSpawnModel() const {
    // Reads the position without moving it, so asking does not use up an entry.
    return IsSequential() ? SpawnLists::PickAt(settings->mainSpawnSequential, lastIndexItem)
                          : SpawnLists::PickByWeight(settings->mainSpawnRandom);
}

bool MergeItemSpawnerBaseBehaviour::HasOutput() const {
    return IsSequential() ? !settings->mainSpawnSequential.empty() : !settings->mainSpawnRandom.empty();
}

void MergeItemSpawnerBaseBehaviour::HandlePaidTap(BoardCell& room) {
    Produce(TryGetSpawnModel(), room);
    // After the last entry comes the first: with 3 entries, 0, 1, 2, 0. HasOutput has already
    // refused an empty sequence, so the divisor is not zero.
    if (IsSequential()) lastIndexItem = (lastIndexItem + 1) % CountOf(settings->mainSpawnSequential);
    // Comes last, as it may remove or replace the item.
    HandleLastSpawn();
}

DESCRIBE(MergeItemSpawnerBaseSave, "Fernhollow.Core.Merge.MergeItemSpawnerBaseSave") {}

DESCRIBE(MergeItemSpawnerBaseBehaviour) {}

}  // namespace Fernhollow
