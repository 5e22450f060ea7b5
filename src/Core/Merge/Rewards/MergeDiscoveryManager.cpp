/*
 * Keeps the list of discovered item IDs and a count of quest needs per ID, and answers an item's
 * status from the two. Discoveries made before Load gather in a temporary record, which Load
 * merges into the saved one. The quest counts are not saved, so they are built up again by
 * AddNeededByQuest calls.
 */
#include "Core/Merge/Rewards/MergeDiscoveryManager.h"

#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

void MergeDiscoveryManager::Discover(const EntityModel& model) {
    const auto* settings = model.GetSettings<MergeItemBaseSettings>();
    if (!settings || !settings->chain) return;

    for (const auto& row : settings->chain->itemsGrid) {
        // Levels start at 1 and row indices at 0, so level 3 reads index 2. Rows may be too short
        // or have a gap there, and are then passed over.
        EntityModel* variant = HasIndex(row, settings->itemLevel - 1) ? row[settings->itemLevel - 1].Get() : nullptr;
        if (!variant || IsDiscovered(*variant)) continue;
        // Recorded before the event, so a listener that asks for the status already gets
        // Discovered.
        _saveData->discoveredItems.push_back(variant->ID);
        OnItemDiscovered(*variant);
    }
    SetDirty(true);
}

bool MergeDiscoveryManager::IsDiscovered(const EntityModel& model) const {
    return GetStatus(model) == ItemStatus::Discovered;
}

MergeDiscoveryManager::ItemStatus MergeDiscoveryManager::GetStatus(const EntityModel& model) const {
    return GetStatus(model.ID);
}

MergeDiscoveryManager::ItemStatus MergeDiscoveryManager::GetStatus(const std::string& modelID) const {
    if (Contains(_saveData->discoveredItems, modelID)) return ItemStatus::Discovered;
    // Only the presence of the ID is tested, not its count, so a count that reaches zero must be
    // removed from the map.
    return _needByQuest.Contains(modelID) ? ItemStatus::NeedByQuest : ItemStatus::NotDiscovered;
}

void MergeDiscoveryManager::AddNeededByQuest(EntityModel& model) {
    ++_needByQuest[model.ID];
    OnNeededByQuestAdded(model);
}

void MergeDiscoveryManager::RemoveNeededByQuest(EntityModel& model) {
    // Two needs go from 2 to 1 and stay; the next removal reaches 0 and drops the entry. A removal
    // without a matching add gives -1 and leaves no entry either.
    if (--_needByQuest[model.ID] <= 0) _needByQuest.Remove(model.ID);
    OnNeededByQuestRemoved(model);
}

void MergeDiscoveryManager::Load() {
    // Copied first, because the next line replaces the record that holds the early discoveries.
    const std::vector<std::string> earlyDiscover = _saveData->discoveredItems;
    _saveData = _saveManager.Get<MergeDiscoverySaveData>();
    for (const std::string& id : earlyDiscover) {
        // Early IDs go after the saved ones, and those already known are not doubled.
        if (!Contains(_saveData->discoveredItems, id)) _saveData->discoveredItems.push_back(id);
    }
}

void MergeDiscoveryManager::Save() {
    _saveManager.Set(*_saveData);
}

DESCRIBE(MergeDiscoveryManager::ItemStatus) {
    using enum MergeDiscoveryManager::ItemStatus;
    type.Value("NotDiscovered", NotDiscovered).Value("Discovered", Discovered).Value("NeedByQuest", NeedByQuest);
}

DESCRIBE(MergeDiscoverySaveData, "Fernhollow.Core.Merge.MergeDiscoverySaveData") {
    type.Field("discoveredItems", &MergeDiscoverySaveData::discoveredItems);
}

DESCRIBE(MergeDiscoveryManager) {}

}  // namespace Fernhollow
