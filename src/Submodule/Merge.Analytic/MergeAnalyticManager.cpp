/*
 * Translates what happens to merge items, covers, spawners, the inventory, sales and input into
 * named analytics events. The constructor subscribes to the managers, the handlers gather the
 * values, and Send passes them on, directly or through an Event_ method that several handlers
 * share. Spawners raise events of their own, so their handlers are attached when an item is
 * created and removed when it is destroyed. The boards manager is injected rather than passed to
 * the constructor, and handlers that need the board or a cell depend on it.
 */
#include "Submodule/Merge.Analytic/MergeAnalyticManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Covers/MergeCoverBaseBehaviour.h"
#include "Core/Merge/Generators/IMergeItemSpawner.h"
#include "Core/Merge/Generators/MergeItemSpawnerCooldownBehaviour.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Core/Merge/Rewards/MergeDiscoveryManager.h"
#include "Core/Merge/Selling/MergeSellItemsManager.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityInstance.h"
#include "General/GameResources/GameResourcesManager.h"
#include "Submodule/MergeInventory/InventoryManager.h"
#include "Submodule/MergeView/Input/MergeDragController.h"
#include "Submodule/MergeView/Input/MergeSelectionController.h"
#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

namespace {

using Self = MergeAnalyticManager;

/// The reason of whatever is rebuilt from a save, which is no news.
constexpr const char* RestoredReason = "Initialization";

}  // namespace

MergeAnalyticManager::MergeAnalyticManager(ItemsManager& itemsManager, InventoryManager& inventoryManager,
                                           GameResourcesManager& resourceManager,
                                           MergeDiscoveryManager& discoveryManager, MergeSellItemsManager& sellManager,
                                           MergeSelectionController& selectionController,
                                           MergeDragController& mergeDragController)
    : _inventoryManager(inventoryManager), _resourceManager(resourceManager) {
    // This uses the event without a source on purpose of coverage: an item rebuilt from a save
    // needs its timer handlers as much as a new one, though its creation is not reported.
    Listen(itemsManager.OnItemCreated, &Self::HandleTimerSpawnerCreated);
    Listen(itemsManager.OnItemDestroyed, &Self::HandleTimerSpawnerDestroyed);
    Listen(discoveryManager.OnItemDiscovered, &Self::HandleItemDiscovered);
    // The variants with a source are used for reporting, because the source is both sent along and
    // used to drop restored items and covers.
    Listen(itemsManager.OnItemCreatedSource, &Self::HandleItemCreated);
    Listen(itemsManager.OnItemDestroyedSource, &Self::HandleItemDestroyed);
    Listen(itemsManager.OnCoverCreatedSource, &Self::HandleCoverCreated);
    Listen(itemsManager.OnCoverDestroyedSource, &Self::HandleCoverDestroyed);
    Listen(itemsManager.OnConsumeItem, &Self::OnConsumeItem);
    Listen(inventoryManager.OnNewSlotBuy, &Self::HandleOnNewSlotBuy);
    Listen(inventoryManager.OnMoveItemToInvetory, &Self::HandleMoveItemToInvetory);
    Listen(inventoryManager.OnMoveItemToBoard, &Self::HandleMoveItemToBoard);
    Listen(sellManager.OnItemSelled, &Self::HandleSellItem);
    Listen(sellManager.OnItemSellUndo, &Self::HandleItemUndoSell);
    Listen(selectionController.OnClick, &Self::HandleItemClick);
    Listen(mergeDragController.OnDragBeginFailed, &Self::HandleDragBeginFailed);
}

void MergeAnalyticManager::HandleItemCreated(EntityInstance& item, const std::string& source) {
    Event_MergeItemUpdate(item, "Create", source);
}

void MergeAnalyticManager::HandleItemDestroyed(EntityInstance& item, const std::string& source) {
    Event_MergeItemUpdate(item, "Delete", source);
}

void MergeAnalyticManager::HandleCoverCreated(EntityInstance& cover, const std::string& source) {
    Event_MergeCoverUpdate(cover, "Create", source);
}

// A removed cover gives a second event, which tells where it was and which item it covered. The
// cover must therefore still have its ItemEntity at this point.
void MergeAnalyticManager::HandleCoverDestroyed(EntityInstance& cover, const std::string& source) {
    Event_MergeCoverUpdate(cover, "Delete", source);
    const EntityInstance& item = *MergeCoverBaseBehaviour::Of(cover).ItemEntity;
    Send("MergeCoverOpen",
         {{"CoverID", cover.model->ID}, {"MergeCellID", CellOf(item)}, {"MergeItemID", item.model->ID}});
}

void MergeAnalyticManager::Event_MergeItemUpdate(const EntityInstance& item, const char* state,
                                                 const std::string& source) {
    // Without this, loading a saved board of 40 items would report 40 creations.
    if (source == RestoredReason) return;
    Send("mergeItemUpdate", {{"item", item.model->AssetName},
                             {"state", state},
                             {"source", source},
                             {"reward", ""},
                             {"energyBalance", _resourceManager.AmountOrZero(GameResourceType::Energy)}});
}

void MergeAnalyticManager::Event_MergeCoverUpdate(const EntityInstance& cover, const char* state,
                                                  const std::string& source) {
    // The source is checked before ItemEntity is followed, so a cover rebuilt from a save is
    // dropped without its item being needed.
    if (source == RestoredReason) return;
    const EntityInstance& item = *MergeCoverBaseBehaviour::Of(cover).ItemEntity;
    Send("mergeCoverUpdate",
         {{"cover", cover.model->AssetName}, {"item", item.model->AssetName}, {"state", state}, {"source", source}});
}

// Items without a Recharge are left alone. A Recharge may have no Spawner, and then just its three
// timer events are followed.
void MergeAnalyticManager::HandleTimerSpawnerCreated(EntityInstance& item) {
    auto* recharge = item.GetBehaviour<Recharge>();
    if (!recharge) return;
    recharge->OnTimerStart.Add(this, &Self::HandleSpawnerTimerStart);
    recharge->OnTimerComplete.Add(this, &Self::HandleSpawnerTimerComplete);
    recharge->OnTimerSkip.Add(this, &Self::HandleSpawnerTimerSkip);
    if (!recharge->Spawner) return;
    recharge->Spawner->OnSpaceLack.Add(this, &Self::HandleSpawnerOnSpaceLack);
    recharge->Spawner->OnResourceLack.Add(this, &Self::HandleSpawnerOnResourceLack);
    recharge->Spawner->OnChargeLack.Add(this, &Self::HandleSpawnerOnChargeLack);
}

// Mirrors HandleTimerSpawnerCreated: an event that gets a handler there must lose it here.
// RemoveAll goes by the listener, so the handlers need not be named again.
void MergeAnalyticManager::HandleTimerSpawnerDestroyed(EntityInstance& item) {
    auto* recharge = item.GetBehaviour<Recharge>();
    if (!recharge) return;
    recharge->OnTimerStart.RemoveAll(this);
    recharge->OnTimerComplete.RemoveAll(this);
    recharge->OnTimerSkip.RemoveAll(this);
    if (!recharge->Spawner) return;
    recharge->Spawner->OnSpaceLack.RemoveAll(this);
    recharge->Spawner->OnResourceLack.RemoveAll(this);
    recharge->Spawner->OnChargeLack.RemoveAll(this);
}

// The time sent is the cooldown's Duration(), or 0 for a Recharge without a cooldown.
void MergeAnalyticManager::Event_TimerSpawnerUpdate(const Recharge& recharge, const char* state) {
    Send("mergeTimerSpawnerUpdate", {{"spawner", recharge.entity->model->AssetName},
                                     {"timerId", recharge.spawnStep()},
                                     {"timerTime", recharge.cooldown ? recharge.cooldown->Duration() : 0.0f},
                                     {"state", state}});
}

// Takes plain values instead of a Recharge, so a timer that belongs to no spawner can be reported
// as well.
void MergeAnalyticManager::Event_TimerUpdate(const std::string& timerId, float time, const std::string& state) {
    Send("mergeTimerUpdate", {{"timerId", timerId}, {"timerTime", time}, {"state", state}});
}

void MergeAnalyticManager::Event_ForbiddenSpawn(const EntityInstance& generator, const char* reason) {
    Send("MergeForbiddenSpawn", {{"MergeItemID", generator.model->ID}, {"Reason", reason}});
}

// Just the amount of the price is sent, not what it was paid in.
void MergeAnalyticManager::HandleOnNewSlotBuy(QuestElement& price) {
    Send("MergeBagExpansion", {{"Spent", price.amount}});
}

void MergeAnalyticManager::HandleMoveItemToInvetory(EntityInstance& item) {
    Event_MergeItemTransit(item, true, _inventoryManager.AvailableSpace());
}

// The places are counted on the side that receives the item: empty cells of the current board
// here, free space of the inventory in HandleMoveItemToInvetory. A current board is required.
void MergeAnalyticManager::HandleMoveItemToBoard(EntityInstance& item) {
    Event_MergeItemTransit(item, false, CountOf(_boardsManager->currentBoard->EmptyCells));
}

// EmptyPlaces must be read together with ToBag: 3 with ToBag true means three places in the
// inventory, and 3 with false means three cells on the board.
void MergeAnalyticManager::Event_MergeItemTransit(const EntityInstance& item, bool toInventory, int emptyPlaces) {
    Send("MergeItemTransit", {{"MergeItemID", item.model->ID}, {"ToBag", toInventory}, {"EmptyPlaces", emptyPlaces}});
}

// Reports an item with its sell price, where that price is a resource. With no settings, no price
// or another kind of price, the event is still sent, but without parameters.
void MergeAnalyticManager::GetCurrencyEvent(const EntityInstance& item, const char* eventName) {
    const auto* settings = item.model->GetSettings<MergeItemBaseSettings>();
    const auto* price = settings ? Cast<ResourceQuestElement>(settings->sellPrice) : nullptr;
    if (!price) return Send(eventName);
    Send(eventName, {{"MergeItemID", item.model->ID}, {"Currency", price->type}, {"Count", price->amount}});
}

// The currency and count come from the event itself, not from the item's settings, so they are
// what this consumption gave.
void MergeAnalyticManager::OnConsumeItem(EntityInstance& item, GameResourceType currency, int count) {
    Send("MergeItemResourcesGet", {{"MergeItemID", item.model->ID}, {"Currency", currency}, {"Count", count}});
}

// ItemNumber is the position in the chain counted from zero, so the third item gives 2. A model
// that is not found in its chain gives 0. Without settings or a chain, the event goes out with no
// parameters.
void MergeAnalyticManager::HandleItemDiscovered(EntityModel& model) {
    const auto* settings = model.GetSettings<MergeItemBaseSettings>();
    if (!settings || !settings->chain) return Send("MergeItemDiscovery");
    const auto& items = settings->chain->items;
    // Models are matched by ID, not by address. Empty entries are skipped in the match but keep
    // their place: in a chain of A, an empty entry and C, C has number 2.
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item && item->ID == model.ID; });
    const int number = found == items.end() ? 0 : static_cast<int>(found - items.begin());
    Send("MergeItemDiscovery", {{"MergeChainID", settings->chain->AssetName}, {"ItemNumber", number}});
}

void MergeAnalyticManager::HandleItemClick(EntityInstance& item) {
    Send("mergeItemTap", {{"item", item.model->AssetName}});
}

void MergeAnalyticManager::HandleDragBeginFailed(EntityInstance& item) {
    Send("MergeForbiddenDrag", {{"CellID", CellOf(item)}});
}

// Gives the cell as text, such as "(3, 4)" for x 3 and y 4. There is no value when there is no
// current board or the item is in none of its cells, so callers must accept an empty result.
std::optional<std::string> MergeAnalyticManager::CellOf(const EntityInstance& item) const {
    const Board* board = _boardsManager->currentBoard;
    const BoardCell* cell = board ? board->FindCellByEntity(item) : nullptr;
    if (!cell) return std::nullopt;
    return fmt::format("({}, {})", cell->pos.x, cell->pos.y);
}

DESCRIBE(MergeAnalyticManager) {
    // Injection fills this member apart from the constructor's arguments, so the constructor must
    // not use it.
    type.Inject(&Self::_boardsManager);
}

}  // namespace Fernhollow
