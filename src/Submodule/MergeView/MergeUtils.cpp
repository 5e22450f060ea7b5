/*
 * Decides whether two items can merge, by booster or by matching chain and level.
 */
#include "Submodule/MergeView/MergeUtils.h"

#include "Core/Merge/Boosters/BoosterBehaviour.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "General/Entities/EntityInstance.h"

namespace Fernhollow {

bool MergeUtils::IsMergeableTo(const EntityInstance* self, const EntityInstance* other) {
    if (!self || !other || self == other) return false;
    // For a booster its own answer is final: chain, level and AllowMerge are not looked at here.
    if (const auto* booster = self->GetBaseBehaviour<IBoosterBehaviour>()) return booster->CanApplyBooster(*other);

    const MergeItemBaseSettings& first = *MergeItemBaseBehaviour::Of(*self).settings;
    const MergeItemBaseSettings& second = *MergeItemBaseBehaviour::Of(*other).settings;
    // Two level 3 items of one chain pass if both allow merging, unless their settings mark
    // isMaxLevel.
    return first.chain.Get() == second.chain.Get() && first.itemLevel == second.itemLevel && IsMergeable(*self) &&
           IsMergeable(*other);
}

bool MergeUtils::IsMergeable(const EntityInstance& item) {
    const auto& behaviour = MergeItemBaseBehaviour::Of(item);
    return behaviour.AllowMerge && !behaviour.settings->isMaxLevel;
}

}  // namespace Fernhollow
