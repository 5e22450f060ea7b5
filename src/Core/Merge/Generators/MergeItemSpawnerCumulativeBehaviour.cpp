/*
 * Gathers paid taps and makes an item when a cycle of them is complete. The first tap of a cycle
 * draws a chain, which is kept to the end so that the picture and the item belong together. Each
 * tap is paid for in the base class, but a charge goes only when the item is made.
 */
#include "Core/Merge/Generators/MergeItemSpawnerCumulativeBehaviour.h"

#include "Architecture/RandomUtilities/WeightedUtils.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"

namespace Fernhollow {

Ref<SaveObject> MergeItemSpawnerCumulativeBehaviour::Save() {
    const auto save = New<MergeItemSpawnerCumulativeSave>();
    SaveCharges(*save);
    save->chainIdx = _chainIdx;
    save->clickCount = _clickCount;
    return save;
}

void MergeItemSpawnerCumulativeBehaviour::Load(SaveObject& save) {
    const auto& saved = *save.As<MergeItemSpawnerCumulativeSave>();
    LoadCharges(saved);
    _chainIdx = HasIndex(settings->mainSpawnCumulative, saved.chainIdx) ? saved.chainIdx : 0;
    // For a cycle of 5 the count is held within 0 to 4. The inner max keeps the upper bound from
    // falling below 0, which std::clamp does not allow.
    _clickCount = std::clamp(saved.clickCount, 0, std::max(settings->ClickToSpawnCount - 1, 0));
}

Sprite* MergeItemSpawnerCumulativeBehaviour::CurrentImage() const {
    // At 0 the next chain is not drawn yet, and _chainIdx still holds the previous one.
    if (_clickCount == 0 || !HasOutput()) return entity->model->RandomIcon();
    const auto& images = settings->mainSpawnCumulative.at(_chainIdx).StateImages;
    // Past the last picture the last one stays: with 3 pictures, a count of 4 shows index 2.
    return images.empty() ? entity->model->RandomIcon() : images[std::min(_clickCount, CountOf(images) - 1)].Get();
}

void MergeItemSpawnerCumulativeBehaviour::HandlePaidTap(BoardCell& room) {
    const auto& chains = settings->mainSpawnCumulative;
    if (_clickCount == 0) _chainIdx = std::max(WeightedUtils::SelectRandomWeightedIndex(chains), 0);
    // With a cycle of 3, taps 1 and 2 end here and tap 3 makes the item; a setting of 1 or less
    // makes one on every tap.
    if (++_clickCount < settings->ClickToSpawnCount) {
        OnClick();
        _boardsManager->SetDirty();
        return;
    }
    // Reset before the item is made and OnClick is raised, so that listeners see the new cycle.
    _clickCount = 0;
    Produce(SpawnLists::PickByWeight(chains.at(_chainIdx).Items), room);
    OnClick();
    HandleLastSpawn();
}

DESCRIBE(MergeItemSpawnerCumulativeSave, "Fernhollow.Core.Merge.MergeItemSpawnerCumulativeSave") {
    using Self = MergeItemSpawnerCumulativeSave;
    type.Field("chainIdx", &Self::chainIdx).Field("clickCount", &Self::clickCount);
}

DESCRIBE(MergeItemSpawnerCumulativeBehaviour) {}

}  // namespace Fernhollow
