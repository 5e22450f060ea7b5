/*
 * Gives items a lasting glow and remembers it by item until it is cleared. The base class decides
 * whether a glow is due, and asks its subclass for the kind and for the effect. Both subclasses
 * look at the spawner blocker first and answer in opposite ways, so an item with a blocker is
 * never of both kinds at once.
 */
#include "Submodule/MergeView/Effects/ItemGlowSpawner.h"

#include "Core/Merge/Blockers/MergeItemSpawnerBlockerBehaviour.h"
#include "Core/Merge/Droppers/MergeItemDropperBaseBehaviour.h"
#include "Core/Merge/Generators/IMergeItemSpawner.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/Items/MergeItemCollectableBehaviour.h"
#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityInstance.h"
#include "Submodule/MergeView/Effects/MergeBoardFXManager.h"

namespace Fernhollow {

void ItemGlowSpawner::SpawnVFX(EntityInstance& item) {
    // The tests are made only here. When the covers or the blocker change later, a glow that no
    // longer fits stays until ClearCell.
    if (item.viewObject && Validate(&item) && !_vfxMap.Contains(item)) _vfxMap.Add(item, CreateGlow(*item.viewObject));
}

void ItemGlowSpawner::ClearCell(EntityInstance& item, bool immediate) {
    _vfxMap.ValueOr(item).End(immediate);
    _vfxMap.Remove(item);
}

bool ItemGlowSpawner::Validate(const EntityInstance* item) const {
    return item && MergeItemBaseBehaviour::Of(*item).covers.empty() && IsOfKind(*item);
}

bool MergeBoardGeneratorIdleFXSpawner::IsOfKind(const EntityInstance& item) const {
    // With a blocker, its status alone decides, and the behaviours below are not looked at.
    if (const auto* blocker = item.GetBehaviour<MergeItemSpawnerBlockerBehaviour>()) {
        return blocker->status != MergeItemSpawnerBlockerStatus::Opened;
    }
    return item.GetBaseBehaviour<IMergeItemSpawner>() || item.GetBehaviour<MergeItemDropperBaseBehaviour>();
}

FXHolder* MergeBoardGeneratorIdleFXSpawner::CreateGlow(SceneObject& viewObject) {
    return _fxManager.CreateGeneratorIdleFx(viewObject);
}

bool MergeBoardResourceMaxLevelFXSpawner::IsOfKind(const EntityInstance& item) const {
    if (const auto* blocker = item.GetBehaviour<MergeItemSpawnerBlockerBehaviour>()) {
        return blocker->status == MergeItemSpawnerBlockerStatus::Opened;
    }
    // Without a blocker both must hold: a collectable below the top level gets no glow.
    return item.GetBehaviour<MergeItemCollectableBehaviour>() && MergeItemBaseBehaviour::Of(item).settings->isMaxLevel;
}

FXHolder* MergeBoardResourceMaxLevelFXSpawner::CreateGlow(SceneObject& viewObject) {
    return _fxManager.CreateResourceMaxLevelFX(viewObject);
}

DESCRIBE(MergeBoardGeneratorIdleFXSpawner) {}
DESCRIBE(MergeBoardResourceMaxLevelFXSpawner) {}

}  // namespace Fernhollow
