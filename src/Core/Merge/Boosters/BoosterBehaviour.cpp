/*
 * Decides whether a booster fits an item and carries out the drop. The settings filter by chain
 * and behaviours, the derived class names the result through ResultFor, and ExecuteDropSelf swaps
 * the target for it.
 */
#include "Core/Merge/Boosters/BoosterBehaviour.h"

#include <algorithm>

#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

bool BoostersSettings::Accepts(const EntityInstance& item) const {
    const MergeChainModel* chain = MergeItemBaseBehaviour::Of(item).settings->chain;
    const auto isRuledOut = [&](const EntityBehaviour* behaviour) {
        // Matches the exact class name, so listing a base class does not rule out its subclasses.
        return Contains(NotAlowedBehaviours, behaviour->GetType().Name());
    };
    return chain && chain->ChainType() == AllowedChainType &&
           std::ranges::none_of(item.GetBehaviours<EntityBehaviour>(), isRuledOut);
}

bool BoosterBehaviour::CanApplyBooster(const EntityInstance& other) const {
    const auto& target = MergeItemBaseBehaviour::Of(other);
    // The order matters: Accepts makes sure there is a chain before ResultFor may use it.
    return target.AllowMerge && settings->Accepts(other) && ResultFor(target);
}

bool BoosterBehaviour::ExecuteDropSelf(EntityInstance& bottomEntity) {
    const auto& target = MergeItemBaseBehaviour::Of(bottomEntity);
    BoardCell* cell = target.FindCell();
    if (!cell || !CanApplyBooster(bottomEntity)) return false;

    // Result and position are read while the target still exists. The booster is destroyed last,
    // since the steps before use its own members.
    EntityModel& result = *ResultFor(target);
    const Vec2 position = target.ViewPosition();
    _itemsManager->SpawnItemToCell(result, _reason, position, *cell);
    SpawnMore(result, position, *cell);
    _itemsManager->DestroyItem(bottomEntity, _reason);
    _itemsManager->DestroyItem(*entity, _reason);
    return true;
}

DESCRIBE(BoostersSettings) {
    using Self = BoostersSettings;
    type.Field("AllowedChainType", &Self::AllowedChainType).Field("NotAlowedBehaviours", &Self::NotAlowedBehaviours);
}

}  // namespace Fernhollow
