/*
 * Two activities that change what the player has to play with: one adds to the Amount of a spawner
 * found through ItemSelect, the other passes an item ID to the inbox queue. The first ends itself
 * through InvokeComplete or Fail; the second makes its one call and reports nothing itself.
 */
#include "Submodule/MergeTutorial/Activities/SupplyActivities.h"

#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Generators/IMergeItemSpawner.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/MergeCoreManager.h"
#include "Core/Merge/Rewards/RewardsQueueManager.h"
#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityInstance.h"

namespace Fernhollow {

void AddItemsToSpawnerActivity::Start() {
    const auto settings = GetSettings<AddItemsToSpawnerActivitySettings>();
    const MergeItemBaseBehaviour* item = settings->itemSelect.FindItem(_boards, _mergeCore);
    if (!item) return Fail("Cant find item for step ");
    // An item can be found and still be no spawner. Both failures leave before Amount is touched.
    auto* generator = item->entity->GetBaseBehaviour<IMergeItemSpawner>();
    if (!generator) return Fail("Cant find spawner for step ");

    // Added to what is left, not set: 2 charges and an itemsCount of 5 give 7.
    generator->Amount += settings->itemsCount;
    _boards.SetDirty();
    InvokeComplete();
}

void SetFirstInInboxActivity::Start() {
    _inbox.SetFirstInInbox(GetSettings<SetFirstInInboxActivitySettings>()->ItemID);
}

DESCRIBE(AddItemsToSpawnerActivity) {}
DESCRIBE(AddItemsToSpawnerActivitySettings) {
    type.Field("itemSelect", &AddItemsToSpawnerActivitySettings::itemSelect)
        .Field("itemsCount", &AddItemsToSpawnerActivitySettings::itemsCount);
}

DESCRIBE(SetFirstInInboxActivity) {}
DESCRIBE(SetFirstInInboxActivitySettings) {
    type.Field("ItemID", &SetFirstInInboxActivitySettings::ItemID);
}

}  // namespace Fernhollow
