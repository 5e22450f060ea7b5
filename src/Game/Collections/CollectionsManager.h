#pragma once

#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/OrderedMap.h"
#include "General/Quests/QuestElement.h"
#include "Subsystem/Save/ISaveEntity.h"

namespace Fernhollow {

class AssetsManager;
class CollectionSectionSettings;
class CollectionsSettings;
class EntityModel;
class ExchangeManager;
class MergeDiscoveryManager;
class SaveManager;

class CollectionsSaveData final : public SaveObject {
public:
    std::vector<std::string> RewardedItemsIDs;
};

/// The album of what the player can make. It follows the board's discoveries, and pays once for each.
class CollectionsManager final : public ISaveEntity, public ILoader, public IDisposable {
public:
    /// Spotted is not made yet, but asked for by a quest.
    enum class ItemStatus { NotDiscovered = 0, Spotted = 1, Discovered = 2, Rewarded = 3 };

    CollectionsManager(SaveManager& saveManager, MergeDiscoveryManager& mergeDiscoveryManager,
                       ExchangeManager& exchangeManager, AssetsManager& assetsManager);

    Event<> ItemStatusChanged;

    QuestElement& ItemReward() const;
    /// Whether any reward waits to be claimed.
    bool HasDiscoveredItems() const;
    /// Null when there is no such section.
    CollectionSectionSettings* GetSettings(const std::string& sectionID) const;
    ItemStatus GetItemStatus(const std::string& id) const;

    /// Claims the item's reward. False, with nothing changed, unless it is `Discovered` and the reward can be given.
    bool SetItemRewarded(const std::string& id);

    /// After the discoveries have loaded.
    int Priority() const override { return 1; }
    void Load() override;
    void Save() override;
    void Dispose() override;

private:
    ItemStatus GetStatusFromMerge(const std::string& id) const;
    void HandleMergeStatusChanged(EntityModel& model);

    SaveManager& _saveManager;
    MergeDiscoveryManager& _mergeDiscoveryManager;
    ExchangeManager& _exchangeManager;
    const CollectionsSettings& _settings;
    Ref<CollectionsSaveData> _saveData;
    OrderedMap<std::string, ItemStatus> _allItems;
};

}  // namespace Fernhollow
