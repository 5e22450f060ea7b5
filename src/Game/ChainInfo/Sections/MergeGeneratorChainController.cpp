/*
 * Picks the second list from the item's spawner settings or, failing those, from its dropper
 * settings, so an item with both shows the spawner's list alone.
 */
#include "Game/ChainInfo/Sections/MergeGeneratorChainController.h"

#include "Core/Merge/Droppers/MergeItemDropperBaseSettings.h"
#include "Core/Merge/Generators/MergeItemSpawnerBaseSettings.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Shop/Items/MergeItemsShopManager.h"
#include "General/Entities/EntityModel.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

MergeChainControllerBase::Models MergeGeneratorChainController::GetSecondContentItems() const {
    if (const auto* spawner = _mergeItemModel->GetSettings<MergeItemSpawnerBaseSettings>())
        return OrderByChain(spawner->Items());
    const auto* dropper = _mergeItemModel->GetSettings<MergeItemDropperBaseSettings>();
    return dropper ? OrderByChain(dropper->Items()) : Models();
}

void MergeGeneratorChainController::SetupSecondContent(const Models& items) {
    MergeChainControllerBase::SetupSecondContent(items);
    // This hides the main chain as well, though SetData has already filled it; those cells stay
    // recorded until the next Cleanup.
    if (items.empty()) _content->SetActive(false);
}

DESCRIBE(MergeGeneratorChainController) {}

}  // namespace Fernhollow
