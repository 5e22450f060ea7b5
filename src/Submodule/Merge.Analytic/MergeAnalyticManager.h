/*
 * Declares the class that turns what happens to items, covers, generators, the bag and sales into
 * analytic events. The private handlers have the shape of game callbacks. Those defined here add a
 * fixed word and pass on to a shared `Event_` or `GetCurrencyEvent` method, so each kind of report
 * is built in one place. `Event_TimerUpdate` is the public way in, for code that reports a timer
 * itself.
 */
#pragma once

#include "General/GameResources/GameResourceType.h"
#include "Subsystem/Analytics/FeatureAnalyticManager.h"

namespace Fernhollow {

class BoardsManager;
class EntityInstance;
class EntityModel;
class GameResourcesManager;
class InventoryManager;
class ItemsManager;
class MergeDiscoveryManager;
class MergeDragController;
class MergeItemSpawnerCooldownBehaviour;
class MergeSelectionController;
class MergeSellItemsManager;
class QuestElement;

/// Reports what happens on the board and in the bag. Some events give a model by its name and others by its ID.
class MergeAnalyticManager final : public FeatureAnalyticManager {
public:
    // Only the bag and the resources are kept as references, so those two must outlive this
    // object. The other managers have no field here, and `_boardsManager` is not among the
    // parameters.
    MergeAnalyticManager(ItemsManager& itemsManager, InventoryManager& inventoryManager,
                         GameResourcesManager& resourceManager, MergeDiscoveryManager& discoveryManager,
                         MergeSellItemsManager& sellManager, MergeSelectionController& selectionController,
                         MergeDragController& mergeDragController);

    /// For a timer that belongs to no generator.
    void Event_TimerUpdate(const std::string& timerId, float time, const std::string& state);

private:
    friend Description<MergeAnalyticManager>;
    using Recharge = MergeItemSpawnerCooldownBehaviour;

    void HandleItemCreated(EntityInstance& item, const std::string& source);
    void HandleItemDestroyed(EntityInstance& item, const std::string& source);
    void HandleCoverCreated(EntityInstance& cover, const std::string& source);
    void HandleCoverDestroyed(EntityInstance& cover, const std::string& source);
    void Event_MergeItemUpdate(const EntityInstance& item, const char* state, const std::string& source);
    void Event_MergeCoverUpdate(const EntityInstance& cover, const char* state, const std::string& source);

    void HandleTimerSpawnerCreated(EntityInstance& item);
    void HandleTimerSpawnerDestroyed(EntityInstance& item);
    // The three stages of a recharge share one event and differ only in the state word.
    void HandleSpawnerTimerStart(Recharge& recharge) { Event_TimerSpawnerUpdate(recharge, "Start"); }
    void HandleSpawnerTimerSkip(Recharge& recharge) { Event_TimerSpawnerUpdate(recharge, "Skip"); }
    void HandleSpawnerTimerComplete(Recharge& recharge) { Event_TimerSpawnerUpdate(recharge, "Completed"); }
    void HandleSpawnerOnSpaceLack(EntityInstance& item) { Event_ForbiddenSpawn(item, "Field"); }
    // The resource type is dropped, so a lack of whatever resource is reported as "Energy".
    void HandleSpawnerOnResourceLack(EntityInstance& item, GameResourceType) { Event_ForbiddenSpawn(item, "Energy"); }
    void HandleSpawnerOnChargeLack(EntityInstance& item) { Event_ForbiddenSpawn(item, "Timer"); }
    void Event_TimerSpawnerUpdate(const Recharge& recharge, const char* state);
    void Event_ForbiddenSpawn(const EntityInstance& generator, const char* reason);

    // Fits `InventoryManager::OnNewSlotBuy`, which passes the price that was really taken; that
    // can be a free ticket instead of currency.
    void HandleOnNewSlotBuy(QuestElement& price);
    void HandleMoveItemToInvetory(EntityInstance& item);
    void HandleMoveItemToBoard(EntityInstance& item);
    // Both directions share this event, and `toInventory` tells them apart.
    void Event_MergeItemTransit(const EntityInstance& item, bool toInventory, int emptyPlaces);

    // A sale and its undoing go through the same method and differ only in the event name.
    void HandleSellItem(EntityInstance& item) { GetCurrencyEvent(item, "MergeItemSell"); }
    void HandleItemUndoSell(EntityInstance& item) { GetCurrencyEvent(item, "MergeItemSellUndo"); }
    void GetCurrencyEvent(const EntityInstance& item, const char* eventName);
    void OnConsumeItem(EntityInstance& item, GameResourceType currency, int count);

    void HandleItemDiscovered(EntityModel& model);
    void HandleItemClick(EntityInstance& item);
    void HandleDragBeginFailed(EntityInstance& item);
    /// "(3, 4)"; nothing for an item that is not on the current board.
    std::optional<std::string> CellOf(const EntityInstance& item) const;

    Weak<BoardsManager> _boardsManager;
    InventoryManager& _inventoryManager;
    GameResourcesManager& _resourceManager;
};

}  // namespace Fernhollow
