/*
 * Holds rewarded items in a queue until a tap on the inbox moves the head to the board. AddItem,
 * SetFirstInInbox, SpawnItem and Load change the queue and then refresh the screen model, whose
 * nextReward mirrors the head. The queue is saved as asset names, and Load must run before Save,
 * which writes into the object that Load fetched.
 */
#include "Core/Merge/Rewards/RewardsQueueManager.h"

#include <algorithm>

#include "Architecture/Logger/Log.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/Rewards/MergeDiscoveryManager.h"
#include "Core/Merge/Rules/IMergeMediator.h"
#include "Core/Merge/Selection/MergeScreenModel.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

RewardsQueueManager::RewardsQueueManager(ItemsManager& itemsManager, SaveManager& saveManager,
                                         MergeScreenModel& mergeScreenModel,
                                         MergeDiscoveryManager& mergeDiscoveryManager, IMergeMediator& mergeMediator)
    : _itemsManager(itemsManager),
      _saveManager(saveManager),
      _mergeScreenModel(mergeScreenModel),
      _mergeDiscoveryManager(mergeDiscoveryManager),
      _mergeMediator(mergeMediator) {
    _mergeScreenModel.OnClickReward.Add(this, &RewardsQueueManager::SpawnItem);
}

void RewardsQueueManager::Dispose() {
    _mergeScreenModel.OnClickReward.Remove(this, &RewardsQueueManager::SpawnItem);
}

void RewardsQueueManager::AddItem(EntityModel& entityModel) {
    SetDirty(true);
    items.push_back(entityModel);
    _mergeDiscoveryManager.Discover(entityModel);
    OnRewardAdded(entityModel);
    RefreshRewardInView();
}

void RewardsQueueManager::SetFirstInInbox(const std::string& itemID) {
    const auto found = std::ranges::find_if(items, [&](const auto& model) { return model->ID == itemID; });
    if (found == items.begin() || found == items.end()) return;
    // Turns the range up to and including the found item by one, so that the others keep their
    // order: A, B, C with C found becomes C, A, B.
    std::rotate(items.begin(), found, found + 1);
    SetDirty(true);
    RefreshRewardInView();
}

void RewardsQueueManager::SpawnItem() {
    if (items.empty()) return;
    SetDirty(true);
    EntityModel& model = *items.front();
    const Vec2 position = _rewardAnchor ? _rewardAnchor->Position() : Vec2();
    // Null means that no item was placed; the queue then stays as it is, and the next tap tries
    // the same head again.
    if (EntityInstance* item = _itemsManager.TrySpawnItemToRandomCell(model, "Reward", position)) {
        MergeItemBaseBehaviour::Of(*item).Enable();
        // The head is the first entry of this model, so one copy goes and later ones stay: A, B, A
        // becomes B, A.
        RemoveFirst(items, &model);
        OnRewardSpawned(model);
    }
    _mergeMediator.ItemSpawnedFromRewardQueue();
    RefreshRewardInView();
}

void RewardsQueueManager::SetRewardAnchor(SceneObject* anchor) {
    _rewardAnchor = anchor;
}

void RewardsQueueManager::RefreshRewardInView() {
    _mergeScreenModel.nextReward = items.empty() ? nullptr : items.front();
    _mergeScreenModel.InvokeChanged();
}

void RewardsQueueManager::Load() {
    _saveData = _saveManager.Get<MergeRewardsSaveData>();
    items.clear();
    for (const std::string& name : _saveData->rewardsItemsQueue) {
        EntityModel* model = EntityModel::ByName().ValueOr(name);
        // A name that gives no model, or a model without item settings, is dropped here and so
        // disappears from the save at the next Save, which rewrites the list from items.
        if (model && model->GetSettings<MergeItemBaseSettings>()) {
            items.push_back(model);
        } else if (!name.empty()) {
            Log::Error("The saved inbox names the unknown item '{0}'; it is left out", name);
        }
    }
    RefreshRewardInView();
}

void RewardsQueueManager::Save() {
    _saveData->rewardsItemsQueue.clear();
    for (const auto& model : items) _saveData->rewardsItemsQueue.push_back(model->AssetName);
    _saveManager.Set(*_saveData);
}

DESCRIBE(MergeRewardsSaveData, "Fernhollow.Core.Merge.MergeRewardsSaveData") {
    type.Field("rewardsItemsQueue", &MergeRewardsSaveData::rewardsItemsQueue);
}

DESCRIBE(RewardsQueueManager) {}

}  // namespace Fernhollow
