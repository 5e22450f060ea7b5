/*
 * Moves items between the board and the bag, sells further slots, and loads and saves the bag. A
 * dropped item comes in through `TakeItem` and leaves through `OnSlotClicked`, which undoes the
 * same steps: slot, view, behaviour, quest count and timers. All of this works on the shared
 * `InventoryModel`, whose open slots must stay ahead of the closed ones. `Load` has to run before
 * `Save`, because it fetches the record that `Save` fills.
 */
#include "Submodule/MergeInventory/InventoryManager.h"

#include <algorithm>

#include "Core/Bank/BankTypes.h"
#include "Core/Bank/Catalogue/BankModel.h"
#include "Core/Merge/Blockers/MergeItemSpawnerBlockerBehaviour.h"
#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Droppers/MergeItemDropperCooldownBehaviour.h"
#include "Core/Merge/Generators/MergeItemSpawnerCooldownBehaviour.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/MergeCoreManager.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "General/Quests/Exchange/ExchangeManager.h"
#include "Submodule/MergeInventory/IMergeInventoryMediator.h"
#include "Submodule/MergeInventory/InventorySave.h"
#include "Submodule/MergeInventory/InventorySettings.h"
#include "Submodule/MergeView/Input/MergeDragController.h"
#include "Submodule/MergeView/Items/IMergeItemView.h"
#include "Submodule/MergeView/Items/ViewItemsManager.h"
#include "Submodule/MergeView/MergeViewAnimator.h"
#include "Submodule/MergeView/MergeWindowType.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"
#include "Subsystem/UI/UIManager.h"
#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

namespace {

/// The waits that an item is in the middle of.
std::vector<Timer*> TimersOf(const EntityInstance& item) {
    std::vector<Timer*> timers;
    for (const auto* recharge : item.GetBehaviours<RechargeBehaviour>()) timers.push_back(recharge->cooldown);
    if (const auto* blocker = item.GetBehaviour<MergeItemSpawnerBlockerBehaviour>())
        timers.push_back(blocker->UnlockTimer());
    // Either source can give a null timer. Dropping those here lets the callers use every pointer
    // unchecked.
    std::erase(timers, nullptr);
    return timers;
}

}  // namespace

InventoryManager::InventoryManager(UIManager& uiManager, SaveManager& saveManager, ItemsManager& itemsManager,
                                   BoardsManager& boardsManager, ExchangeManager& exchangeManager,
                                   InventoryModel& model, MergeCoreManager& mergeCoreManager,
                                   MergeDragController& dragController, MergeViewAnimator& viewAnimator,
                                   ViewItemsManager& viewItemsManager, IMergeInventoryMediator& mediator,
                                   AssetsManager& assetsManager)
    : _exchangeManager(exchangeManager),
      _uiManager(uiManager),
      _saveManager(saveManager),
      _itemsManager(itemsManager),
      _boardsManager(boardsManager),
      _model(model),
      _mergeCoreManager(mergeCoreManager),
      _viewAnimator(viewAnimator),
      _viewItemsManager(viewItemsManager),
      _mediator(mediator),
      _settings(assetsManager.RequireModuleSettings<InventorySettings>()) {
    // `BuySlotPrice` reads the entry at size minus one at most, which would be -1 for an empty
    // list.
    if (_settings.prices.empty()) throw std::invalid_argument("InventorySettings lists no price");
    _model.BuySlotAction.Add(this, &InventoryManager::OnSlotBuyed);
    // From here on the drag controller can offer dropped items to `TakeItem`, with `Target` as the
    // place to drop them.
    dragController.dropSlots.emplace_back(this);
}

// The model is only referenced here, not owned, so its events and those of its slots must let go
// of this manager before it disappears.
void InventoryManager::Dispose() {
    for (const auto& slot : _model.slots) slot->ClickOnSlotAction.Remove(this, &InventoryManager::OnSlotClicked);
    _model.BuySlotAction.Remove(this, &InventoryManager::OnSlotBuyed);
}

bool InventoryManager::TakeItem(EntityInstance& item) {
    auto& behaviour = MergeItemBaseBehaviour::Of(item);
    // The permission is checked first because `AddItemToInventory` already changes the slot and
    // the view. An item that may not be stored is refused without a message; a full bag is
    // reported by the mediator. After a refusal the item is as it was.
    if (!behaviour.AllowStore || !AddItemToInventory(item)) return false;

    behaviour.InInventory = true;
    _mergeCoreManager.AddItemToInventory(item);
    for (Timer* timer : TimersOf(item)) timer->Pause();

    OnMoveItemToInvetory(item);
    SetDirty(true);
    return true;
}

bool InventoryManager::AddItemToInventory(EntityInstance& item) {
    auto& behaviour = MergeItemBaseBehaviour::Of(item);
    InventorySlot* slot = _model.GetEmptySlot();
    // The search ignores whether a slot is open. As the open ones come first, a closed result
    // means that they are all full: with 5 open slots, all taken, it finds index 5 and refuses.
    if (!slot || !slot->isActive) {
        _mediator.NoSpaceInInventory(behaviour.ViewPosition());
        return false;
    }

    behaviour.Disable();
    slot->item = item;
    slot->InvokeChanged();
    // The view shrinks away first, so no other item can be given it meanwhile.
    _viewItemsManager.DestroyItemView(item);
    return true;
}

void InventoryManager::OnSlotClicked(InventorySlot& slot) {
    if (!slot.item) return;
    BoardCell* cell = _boardsManager.currentBoard->GetRandomEmptyCell();
    // Checked before the slot is emptied, so the item stays in the bag when the board is full.
    if (!cell) return _mediator.NoSpaceOnBoard(slot.index);

    EntityInstance& item = *std::exchange(slot.item, nullptr);
    for (Timer* timer : TimersOf(item)) timer->Unpause();
    PlaceOnBoard(item, *cell);

    slot.InvokeChanged();
    // The item has left one save record for another, so the board and the bag must both be marked.
    _boardsManager.SetDirty();
    SetDirty(true);
    OnMoveItemToBoard(item);
}

void InventoryManager::PlaceOnBoard(EntityInstance& item, BoardCell& cell) {
    // The new view starts where the bag item stands, so that the stored item seems to come out of
    // it. If the current board has no such item, the view starts at the origin and `SetItem` gets
    // true as its second argument.
    const BoardCell* bagCell = _boardsManager.currentBoard->FindCellByID(_settings.bagItemID.ID);
    _viewItemsManager.CreateItemView(item,
                                     bagCell ? MergeItemBaseBehaviour::Of(*bagCell->item).ViewPosition() : Vec2(0));
    cell.SetItem(&item, bagCell == nullptr);

    auto& behaviour = MergeItemBaseBehaviour::Of(item);
    // Reverses what `TakeItem` and `AddItemToInventory` did: the flag, the disabled behaviour and
    // the quest count.
    behaviour.InInventory = false;
    behaviour.Enable();
    _mergeCoreManager.RemoveItemFromInventory(item);

    IMergeItemView* view = IMergeItemView::Of(&item);
    if (view) view->ViewObject().SetActive(true);
    _viewAnimator.SlotClickedAnimation(view);
}

Ref<QuestElement> InventoryManager::BuySlotPrice() const {
    // With three prices, the first purchase costs entry 0, the third entry 2, and the eighth still
    // entry 2, as min(7, 2) is 2.
    return _settings.prices[std::min(_model.buyedCount, CountOf(_settings.prices) - 1)];
}

void InventoryManager::OnSlotBuyed() {
    // The model raises this event without checking anything, so a full-grown bag must be caught
    // before payment is taken.
    if (!_model.GetInactiveSlot()) return;
    // The price is fetched once and kept, because raising `buyedCount` below changes what
    // `BuySlotPrice` returns. The listeners must get the price that was paid.
    const Ref<QuestElement> price = BuySlotPrice();
    if (!_exchangeManager.TryTakeResource(*price, "BuyNewSlot")) return OfferBank();

    TryActivateSlot();
    // The slot and the count both change before the model announces it, since the window then
    // reads the next price and looks for another closed slot.
    ++_model.buyedCount;
    _model.InvokeChanged();
    SetDirty(true);
    OnNewSlotBuy(*price);
}

bool InventoryManager::TryActivateSlot() {
    // Taking the first closed slot keeps the open ones together at the front, which
    // `AddItemToInventory` relies on.
    InventorySlot* slot = _model.GetInactiveSlot();
    if (!slot) return false;
    slot->ActivateSlot();
    slot->InvokeChanged();
    return true;
}

void InventoryManager::OfferBank() {
    const UIWindow* window = _uiManager.activeWindow();
    // The bag's window is hidden only if it is the active one; then the bank opens at the category
    // from the settings.
    if (window && window->type == MergeWindowType::MERGE_INVENTORY_WINDOW) _uiManager.Hide(window->type);
    _uiManager.Show(BankWindowType::BankGroupsList, _settings.bankSupplyCategory.Get());
}

void InventoryManager::Load() {
    _save = _saveManager.Get<InventorySave>();
    LoadInventory(*_save);
    // On the first run that is all of them; otherwise the record was damaged, or the bag has been made larger.
    CreateSlotsFromPreset();
}

void InventoryManager::Save() {
    // Writes into the record that `Load` fetched, so it cannot run before it.
    SaveInventory(*_save);
    _saveManager.Set(*_save);
}

InventorySlot& InventoryManager::CreateSlot(bool isActive, int index, EntityInstance* item) {
    InventorySlot& slot = *_model.slots.emplace_back(New<InventorySlot>());
    slot.isActive = isActive;
    slot.index = index;
    slot.item = item;
    // Every slot, loaded or new, is made here, so each one has its click handler and `Dispose` can
    // remove it from them all.
    slot.ClickOnSlotAction.Add(this, &InventoryManager::OnSlotClicked);
    return slot;
}

void InventoryManager::CreateSlotsFromPreset() {
    // Starts after the loaded slots: with 7 loaded and a maximum of 10 it adds 7, 8 and 9. If the
    // record holds more than the maximum, nothing is added and the surplus slots stay.
    for (int index = CountOf(_model.slots); index < _settings.cellsMaxCount; ++index) {
        CreateSlot(IsOwned(index), index, nullptr);
    }
}

bool InventoryManager::IsOwned(int index) const {
    // With 5 free slots and 2 bought, index 6 is owned (1 < 2) and index 7 is not (2 < 2 fails).
    return index - _settings.cellsDefCount < _model.buyedCount;
}

void InventoryManager::LoadInventory(const InventorySave& record) {
    // Set before the slots are made, because `IsOwned` reads it. A negative count would close free
    // slots and give a price index below zero.
    _model.buyedCount = std::max(0, record.buyedCount);
    for (const auto& saved : record.slots) {
        const int index = CountOf(_model.slots);
        EntityInstance* item = saved ? _itemsManager.LoadItem(saved->item) : nullptr;
        if (item) MergeItemBaseBehaviour::Of(*item).InInventory = true;
        // A slot that holds an item is opened even if the record says it is closed. Where the
        // slot's record is missing, the count of free and bought slots decides.
        CreateSlot(saved ? saved->active || item : IsOwned(index), index, item);
    }
}

void InventoryManager::SaveInventory(InventorySave& record) const {
    record.buyedCount = _model.buyedCount;
    // The record is reused for each save, so without this the slots would pile up. Their indices
    // are not stored; the order gives them back on loading.
    record.slots.clear();
    for (const auto& slot : _model.slots) {
        record.slots.emplace_back(InventorySlotSave{slot->isActive, _itemsManager.SaveItem(slot->item)});
    }
}

DESCRIBE(InventoryManager) {}

}  // namespace Fernhollow
