/*
 * Sells an item in two steps so that the sale can be undone. SellItem pays the price, takes the
 * item off its cell and keeps it in CurrentEntity, with the cell in _cell; from there CompleteSell
 * destroys it or RevertItem puts it back. At most one sale waits at a time. The handlers wrap
 * these steps with updates of the screen model and events. Load must come before the first sale,
 * which writes into _saveData.
 */
#include "Core/Merge/Selling/MergeSellItemsManager.h"

#include <stdexcept>

#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/Selection/MergeScreenModel.h"
#include "Engine/Reflection/Describe.h"
#include "General/Quests/Exchange/ExchangeManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

MergeSellItemsManager::MergeSellItemsManager(SaveManager& saveManager, ExchangeManager& exchangeManager,
                                             ItemsManager& itemsManager, MergeScreenModel& mergeScreenModel,
                                             BoardsManager& boardsManager)
    : _saveManager(saveManager),
      _exchangeManager(exchangeManager),
      _itemsManager(itemsManager),
      _mergeScreenModel(mergeScreenModel),
      _boardsManager(boardsManager) {}

bool MergeSellItemsManager::SellItem(EntityInstance* entity) {
    if (!entity) return false;
    auto* item = entity->GetBehaviour<MergeItemBaseBehaviour>();
    if (!item) throw std::invalid_argument("Can't sell non item!");
    BoardCell* cell = _boardsManager.currentBoard->FindCellByEntity(*entity);
    // The price is paid last in this test, so a refused sale pays nothing. An item whose sale is
    // still waiting has no cell and is refused here too.
    if (!cell || !item->AllowSell || !_exchangeManager.TryGiveResource(PriceOf(*entity), "Sell")) return false;

    // Finishes the earlier sale once this one is certain, and before CurrentEntity is overwritten.
    CompleteSell();
    CurrentEntity = entity;
    _cell = cell;
    _saveData->selledItems.push_back(entity->model->AssetName);
    SetDirty(true);
    item->Disable();
    cell->SetItem(nullptr);
    _boardsManager.SetDirty();
    return true;
}

void MergeSellItemsManager::CompleteSell() {
    if (!CurrentEntity) return;
    _itemsManager.DestroyItem(EndWaiting(), "ItemSelled");
    _mergeScreenModel.ClearItemSelled();
}

EntityInstance* MergeSellItemsManager::RevertItem() {
    if (!CurrentEntity) return nullptr;
    BoardCell* room = _cell->board->GetNearestEmptyCell(*_cell);
    // Room is sought before the price is taken back, so a full board costs the player nothing.
    if (!room || !_exchangeManager.TryTakeResource(PriceOf(*CurrentEntity), "UndoSell")) return nullptr;

    EntityInstance& item = EndWaiting();
    room->SetItem(&item);
    MergeItemBaseBehaviour::Of(item).Enable();
    // The last name is that of the waiting sale, since SellItem adds one for each sale and at most
    // one waits.
    _saveData->selledItems.pop_back();
    SetDirty(true);
    _boardsManager.SetDirty();
    return &item;
}

void MergeSellItemsManager::HandleSellSelectedItem(EntityInstance* item) {
    if (!SellItem(item)) return;
    // Comes after SellItem, which clears the sold flag when it finishes an earlier sale.
    _mergeScreenModel.SetItemSelled();
    OnItemSelled(*item);
}

void MergeSellItemsManager::HandleSellUndo() {
    EntityInstance* item = RevertItem();
    if (!item) return;
    // Raises OnCellSelected and with it CompleteSell, which does nothing here because RevertItem
    // has already emptied CurrentEntity.
    _mergeScreenModel.SetSelectedItem(item);
    OnItemSellUndo(*item);
}

void MergeSellItemsManager::HandleOnItemCreatedAndSetted(EntityInstance& created, BoardCell& cell, bool) {
    if (_cell != &cell) return;
    CompleteSell();
    _mergeScreenModel.SetSelectedItem(&created);
}

QuestElement& MergeSellItemsManager::PriceOf(const EntityInstance& item) const {
    const auto& own = MergeItemBaseBehaviour::Of(item).settings->sellPrice;
    return own ? *own : *_mergeScreenModel.defaultSellPrice;
}

// CurrentEntity must not be null; both callers check it first.
EntityInstance& MergeSellItemsManager::EndWaiting() {
    _cell = nullptr;
    return *std::exchange(CurrentEntity, nullptr);
}

void MergeSellItemsManager::Load() {
    _saveData = _saveManager.Get<MergeSellItemsSaveData>();
}

void MergeSellItemsManager::Save() {
    _saveManager.Set(*_saveData);
}

DESCRIBE(MergeSellItemsSaveData, "Fernhollow.Core.Merge.MergeSellItemsSaveData") {
    type.Field("selledItems", &MergeSellItemsSaveData::selledItems);
}

DESCRIBE(MergeSellItemsManager) {}

}  // namespace Fernhollow
