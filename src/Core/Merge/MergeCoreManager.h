#pragma once

#include <vector>

#include "Architecture/Loader/ILoader.h"
#include "Engine/Injection/Lifecycle.h"
#include "Engine/Object/OrderedMap.h"
#include "General/Quests/Exchange/IQuestResourcesHandler.h"
#include "General/Quests/Requirements/IQuestRequirementsHandler.h"
#include "Subsystem/Save/ISaveEntity.h"

namespace Fernhollow {

class AssetsManager;
class AutoSaveManager;
class BoardCell;
class BoardsManager;
class EntityInstance;
class EntityModel;
class GameResourcesManager;
class IQuestRequirementsHolder;
class ItemsManager;
class MergeDiscoveryManager;
class MergeItemBaseBehaviour;
class MergeItemQuestElement;
class MergeItemSpawnerCooldownBehaviour;
class MergeItemUIInfoManager;
class MergeSaveData;
class MergeScreenModel;
class MergeSettings;
class RewardsQueueManager;
class SaveManager;

/// Owns the board as a whole: loads and saves it, and makes its items something that quests can count, take and give.
class MergeCoreManager final : public IInitializable,
                               public ISaveEntity,
                               public ILoader,
                               public IQuestResourcesHandler,
                               public IQuestRequirementsHandler {
public:
    MergeCoreManager(AssetsManager& assetsManager, SaveManager& saveManager, AutoSaveManager& autoSaveManager,
                     BoardsManager& boardsManager, ItemsManager& itemsManager, RewardsQueueManager& rewardsQueue,
                     MergeDiscoveryManager& discoveryManager, MergeItemUIInfoManager& itemUiManager,
                     GameResourcesManager& gameResourcesManager, MergeScreenModel& mergeScreenModel,
                     IQuestRequirementsHolder& questRequirementsHolder);

    void Initialize() override;

    /// After the services of priority 0: items need their timers, and discovery its record.
    int Priority() const override { return 1; }
    void Load() override;
    bool Dirty() const override;
    void SetDirty(bool dirty) override;
    void Save() override;

    const Type& ElementType() const override;
    void AddRequirement(QuestElement& element, Quest& target) override;
    void RemoveRequirement(QuestElement& element) override;

    bool CanTakeResource(QuestElement& element) override;
    bool CanTakeResources(const QuestElements& elements) override;
    /// Takes only uncovered items, chosen at random.
    bool TakeResource(QuestElement& element, const std::string& reason) override;
    /// Takes any claimable items, chosen at random.
    bool TakeResources(const QuestElements& elements, const std::string& reason) override;

    /// There is always room: what does not go onto the board goes into the inbox.
    bool CanGiveResource(QuestElement&) override { return true; }
    bool CanGiveResources(const QuestElements&) override { return true; }
    bool GiveResource(QuestElement& element, const std::string& reason) override;
    bool GiveResources(const QuestElements& elements, const std::string& reason) override;

    int GetAvailableForClaimCount(const EntityModel& model) const;
    std::vector<MergeItemBaseBehaviour*> GetAvailableForClaimItems(const EntityModel& model) const;
    /// Recounts the model for every quest that requires it.
    void RefreshRequirments(EntityModel& model);
    /// Collects `AvailableItems` and `AvailableCells` anew from the main board.
    void RefreshAvailableItems();

    // What keeps `AvailableItems` current in between.
    void HandleOnItemCreatedAndSetted(EntityInstance& item, BoardCell&, bool) { AddAvailable(item); }
    void HandleOnItemsMerged(EntityInstance& result, BoardCell&) { AddAvailable(result); }
    void HandleOnItemDestroyed(EntityInstance& item) { RemoveAvailable(item); }
    void HandleOnCoverDestroyed(EntityInstance& cover);
    void HandleItemSold(EntityInstance& item) { RemoveAvailable(item); }
    void HandleItemSoldUndo(EntityInstance& item) { AddAvailable(item); }
    void AddItemToInventory(EntityInstance& item) { RemoveAvailable(item); }
    void RemoveItemFromInventory(EntityInstance& item) { AddAvailable(item); }

    /// Pays crystals to end the running recharge. False, with nothing changed, when none runs or they are too few.
    bool OnSkipSpawner(MergeItemSpawnerCooldownBehaviour& spawner);

    MergeSettings& settings;
    /// The items that quests may count and take: those on the main board.
    std::vector<Ref<EntityInstance>> AvailableItems;
    /// The main board's empty cells, as of the latest refresh.
    std::vector<Ref<BoardCell>> AvailableCells;

private:
    void DiscoverUncoveredItems();
    void AddAvailable(EntityInstance& item);
    void RemoveAvailable(EntityInstance& item);
    bool TryPlaceReward(EntityModel& model, const std::string& reason);
    void MarkRequired(EntityModel& model, bool required);

    SaveManager& _saveManager;
    AutoSaveManager& _autoSaveManager;
    BoardsManager& _boardsManager;
    ItemsManager& _itemsManager;
    RewardsQueueManager& _rewardsQueue;
    MergeDiscoveryManager& _discoveryManager;
    MergeItemUIInfoManager& _itemUiManager;
    GameResourcesManager& _gameResourcesManager;
    MergeScreenModel& _mergeScreenModel;
    IQuestRequirementsHolder& _questRequirementsHolder;
    Ref<MergeSaveData> _saveData;
    OrderedMap<const EntityModel*, std::vector<Ref<MergeItemQuestElement>>> _requirements;
};

}  // namespace Fernhollow
