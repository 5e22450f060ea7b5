/*
 * Narrows the section's main list to the shown item alone when its model carries booster settings,
 * and otherwise falls back to the whole chain that the base class lists.
 */
#include "Game/ChainInfo/Sections/MergeBoosterChainController.h"

#include "Core/Merge/Boosters/BoosterBehaviour.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Shop/Items/MergeItemsShopManager.h"
#include "General/Entities/EntityModel.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

MergeChainControllerBase::Models MergeBoosterChainController::GetMainContentItems() const {
    if (_mergeItemModel->GetBaseSettings<BoostersSettings>()) return {_mergeItemModel};
    return MergeChainControllerBase::GetMainContentItems();
}

DESCRIBE(MergeBoosterChainController) {}

}  // namespace Fernhollow
