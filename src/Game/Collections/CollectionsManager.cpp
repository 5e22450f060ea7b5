/*
 * Keeps a status for each item in the album's sections and pays a reward for discovered ones. Load
 * builds the status map from the saved rewards and the merge discoveries, and merge events then
 * keep it current. Claiming moves an item to Rewarded in both the map and the save data, after
 * which discoveries no longer change it. Load must run before statuses are queried or rewards
 * claimed, because both rely on the save data.
 */
#include "Game/Collections/CollectionsManager.h"

#include "Architecture/Logger/Log.h"
#include "Core/Merge/Rewards/MergeDiscoveryManager.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Collections/CollectionsSettings.h"
#include "General/Entities/EntityModel.h"
#include "General/Quests/Exchange/ExchangeManager.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

CollectionsManager::CollectionsManager(SaveManager& saveManager, MergeDiscoveryManager& mergeDiscoveryManager,
                                       ExchangeManager& exchangeManager, AssetsManager& assetsManager)
    : _saveManager(saveManager),
      _mergeDiscoveryManager(mergeDiscoveryManager),
      _exchangeManager(exchangeManager),
      _settings(assetsManager.RequireModuleSettings<CollectionsSettings>()) {
    // All three events share one handler, which reads the status afresh instead of deducing it
    // from the event. Dispose removes the same three.
    _mergeDiscoveryManager.OnItemDiscovered.Add(this, &CollectionsManager::HandleMergeStatusChanged);
    _mergeDiscoveryManager.OnNeededByQuestAdded.Add(this, &CollectionsManager::HandleMergeStatusChanged);
    _mergeDiscoveryManager.OnNeededByQuestRemoved.Add(this, &CollectionsManager::HandleMergeStatusChanged);
}

QuestElement& CollectionsManager::ItemReward() const {
    return *_settings.ItemReward;
}

bool CollectionsManager::HasDiscoveredItems() const {
    // Only items listed in a section are in the map, so a discovery outside the album never
    // counts.
    return std::ranges::any_of(_allItems, [](const auto& item) { return item.second == ItemStatus::Discovered; });
}

CollectionSectionSettings* CollectionsManager::GetSettings(const std::string& sectionID) const {
    for (const auto& section : _settings.Sections) {
        if (section->ID == sectionID) return section;
    }
    return nullptr;
}

CollectionsManager::ItemStatus CollectionsManager::GetItemStatus(const std::string& id) const {
    if (id.empty()) return ItemStatus::NotDiscovered;
    // The map answers first. During Load an item is not in it yet, so the saved rewards are
    // checked next, ahead of the merge status, which would report a claimed item as merely
    // discovered.
    if (const ItemStatus* known = _allItems.Find(id)) return *known;
    return Contains(_saveData->RewardedItemsIDs, id) ? ItemStatus::Rewarded : GetStatusFromMerge(id);
}

bool CollectionsManager::SetItemRewarded(const std::string& id) {
    // This also turns down a second claim, since the first leaves the item Rewarded.
    if (GetItemStatus(id) != ItemStatus::Discovered) return false;
    // The reward is given before anything is recorded, so a refusal leaves the item claimable.
    if (!_exchangeManager.TryGiveResource(ItemReward(), "Collection")) return false;

    // Map and save data are both updated before the event, so listeners already see the new
    // status.
    _allItems[id] = ItemStatus::Rewarded;
    _saveData->RewardedItemsIDs.push_back(id);
    SetDirty(true);
    ItemStatusChanged();
    return true;
}

void CollectionsManager::Load() {
    // Must come first, as GetItemStatus below searches the saved rewards.
    _saveData = _saveManager.Get<CollectionsSaveData>();
    for (const auto& section : _settings.Sections) {
        for (const std::string& id : section->ItemIDs()) {
            // An item listed in several sections is entered once.
            if (!_allItems.Contains(id)) _allItems.Add(id, GetItemStatus(id));
        }
    }
}

void CollectionsManager::Save() {
    _saveManager.Set(*_saveData);
}

void CollectionsManager::Dispose() {
    _mergeDiscoveryManager.OnItemDiscovered.RemoveAll(this);
    _mergeDiscoveryManager.OnNeededByQuestAdded.RemoveAll(this);
    _mergeDiscoveryManager.OnNeededByQuestRemoved.RemoveAll(this);
}

CollectionsManager::ItemStatus CollectionsManager::GetStatusFromMerge(const std::string& id) const {
    using Merge = MergeDiscoveryManager::ItemStatus;
    const Merge status = _mergeDiscoveryManager.GetStatus(id);
    if (status == Merge::Discovered) return ItemStatus::Discovered;
    if (status == Merge::NeedByQuest) return ItemStatus::Spotted;
    // An unexpected status is logged and then treated as not discovered.
    if (status != Merge::NotDiscovered) Log::Error("Not handled item status: {0}", NameOf(status));
    return ItemStatus::NotDiscovered;
}

void CollectionsManager::HandleMergeStatusChanged(EntityModel& model) {
    ItemStatus* status = _allItems.Find(model.ID);
    // Items outside the album are ignored, and Rewarded is final.
    if (!status || *status == ItemStatus::Rewarded) return;
    *status = GetStatusFromMerge(model.ID);
    // Fires even when the status comes out the same as before.
    ItemStatusChanged();
}

DESCRIBE(CollectionsSaveData, "CollectionsSaveData") {
    type.Field("RewardedItemsIDs", &CollectionsSaveData::RewardedItemsIDs);
}

DESCRIBE(CollectionsManager) {}

}  // namespace Fernhollow
