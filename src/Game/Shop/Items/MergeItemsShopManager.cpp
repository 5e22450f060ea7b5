/*
 * Keeps the slots on sale, the timer that refills them and the price step of a paid refill. Load
 * either restores the saved slots with their timer or generates new ones; while the mechanic is
 * closed it waits for a status change instead. The timer, BuyUpdate and the unlock all refill
 * through GenerateSlots. A separate daily timer takes the price step back to zero. Load must run
 * before ShopUpdatePrice or Save, as it sets the save data that both use.
 */
#include "Game/Shop/Items/MergeItemsShopManager.h"

#include <algorithm>

#include "Architecture/Logger/Log.h"
#include "Core/Bank/IBankMediator.h"
#include "Core/Bank/Timing/DailyTimer.h"
#include "Core/Bank/Timing/RestoredTimer.h"
#include "Core/Merge/Items/IStoredItems.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/MergeCoreManager.h"
#include "Core/Merge/Rewards/MergeDiscoveryManager.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Core/Merge/Rewards/RewardsQueueManager.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Shop/ItemExchange.h"
#include "Game/Shop/Items/MergeItemsShopSettings.h"
#include "Game/Shop/Items/ShopItemPicker.h"
#include "Game/Shop/PriceLadder.h"
#include "General/Entities/EntityInstance.h"
#include "General/Quests/Exchange/ExchangeManager.h"
#include "General/Quests/QuestsManager.h"
#include "Submodule/Brook.Quests/Data/BoardQuests.h"
#include "Submodule/Brook.Quests/QuestHelper.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/MechanicNotifications/MechanicsStatusesManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

// SpecificTimer reads _settings, so that member has to stay declared before _buyUpdateTimer:
// members are initialised in the order of their declaration.
MergeItemsShopManager::MergeItemsShopManager(AssetsManager& assetsManager, QuestsManager& questsManager,
                                             SaveManager& saveManager, ExchangeManager& exchangeManager,
                                             MechanicsStatusesManager& mechanics, RewardsQueueManager& rewardsQueue,
                                             IStoredItems& inventory, MergeCoreManager& mergeCore,
                                             QuestHelper& questHelper, IBankMediator& bankMediator,
                                             MergeDiscoveryManager& discovery)
    : _settings(assetsManager.RequireModuleSettings<MergeItemsShopSettings>()),
      _questsManager(questsManager),
      _saveManager(saveManager),
      _exchangeManager(exchangeManager),
      _mechanics(mechanics),
      _rewardsQueue(rewardsQueue),
      _inventory(inventory),
      _mergeCore(mergeCore),
      _questHelper(questHelper),
      _bankMediator(bankMediator),
      _discovery(discovery),
      _buyUpdateTimer(SpecificTimer()) {}

Ref<DailyTimer> MergeItemsShopManager::SpecificTimer() {
    const auto timer = New<DailyTimer>(_settings);
    timer->OnElapsed.Add(this, &MergeItemsShopManager::OnUpdateTimerElapsed);
    // A lap that the timer moves by itself must be stored, or every start would move it again.
    timer->OnLapMoved.Add(this, [this] { SetDirty(true); });
    return timer;
}

// The daily reset lowers the price alone; the slots on sale and their own timer carry on.
void MergeItemsShopManager::OnUpdateTimerElapsed() {
    SetUpdateStep(0);
}

std::string MergeItemsShopManager::TimeLeftStr() const {
    return _timer ? _timer->GetCountDown() : "";
}

ResourceQuestElement& MergeItemsShopManager::ShopUpdatePrice() const {
    // A step outside the list would make at() throw, which is why Load and SetUpdateStep both pass
    // the step through StepWithin.
    return *_settings.UpdateExchanges.at(_saveData->UpdateTimerStep);
}

bool MergeItemsShopManager::HasItem(const std::string& id) const {
    return std::ranges::any_of(_slots, [&](const auto& slot) { return slot->Item->ID == id && slot->Left > 0; });
}

ResourceQuestElement* MergeItemsShopManager::GetItemPrice(const std::string& id) const {
    if (!HasItem(id)) return nullptr;
    // With two slots of the same item this may find the sold out one, but both slots took their
    // price from the item's settings. HasItem has made sure that there is a match to dereference.
    return (*std::ranges::find_if(_slots, [&](const auto& slot) { return slot->Item->ID == id; }))->Price;
}

// The picker is built once for the whole refill, from the orders, generators and discoveries of
// this moment, so all slots are chosen from the same picture.
void MergeItemsShopManager::GenerateSlots() {
    const ShopItemPicker picker(NeededItems(), _questHelper.OwnedGenerators(_rewardsQueue, &_inventory, _mergeCore),
                                _questHelper, _discovery);
    _slots.clear();
    for (int i = 0; i < CountOf(_settings.Slots); ++i) {
        const MergeItemSlotSettings& rule = _settings.Slots[i];
        // A rule for which even the picker's fallback finds nothing adds no slot, so there may be
        // fewer slots than rules.
        if (EntityModel* item = picker.Pick(i, rule)) _slots.push_back(New<MergeItemsShopSlot>(*item, rule.MaxCount));
    }
    // Minutes become seconds: 30 in the settings gives 1800. The timer is set before OnShopUpdate
    // because IsOpen tests for it, and listeners ask IsOpen while they redraw.
    SetTimer(*New<Timer>(static_cast<float>(_settings.RefreshInMinutes) * 60, 0, true, false));
    OnShopUpdate();
    SetDirty(true);
}

bool MergeItemsShopManager::BuyUpdate() {
    if (!IsOpen()) return false;
    ResourceQuestElement& price = ShopUpdatePrice();
    if (!_exchangeManager.TryTakeResource(price, "BuyShopUpdate")) {
        _bankMediator.NoCurrency(&price);
        return false;
    }
    // The step moves after the payment: a refresh at step 0 costs the first price, and the second
    // is asked from then on.
    SetUpdateStep(_saveData->UpdateTimerStep + 1);
    GenerateSlots();
    return true;
}

bool MergeItemsShopManager::BuySlotItem(MergeItemsShopSlot& slot) {
    // A sold out slot is refused before any price is taken.
    if (slot.Left <= 0) return false;
    const Ref<Quest> exchange = ItemExchange(*slot.Item, *slot.Price);
    if (!_exchangeManager.TryApplyExchange(*exchange, "BuyMergeItemShop")) {
        _bankMediator.NoCurrency(exchange);
        return false;
    }
    // Lowered before OnShopUpdate, so that listeners redraw with the new count.
    --slot.Left;
    OnShopUpdate();
    OnItemBuy(*exchange);
    SetDirty(true);
    return true;
}

void MergeItemsShopManager::Load() {
    _saveData = _saveManager.Get<MergeItemsShopSaveData>();
    // The settings may list fewer prices than when the step was saved.
    _saveData->UpdateTimerStep = StepWithin(_settings.UpdateExchanges, _saveData->UpdateTimerStep);
    // While locked there are no slots and no refill timer, so IsOpen stays false until the status
    // changes.
    if (!IsUnlocked())
        return _mechanics.OnMechanicStatusChanged.Add(this, &MergeItemsShopManager::HandleMechanicStatusChanged);
    _buyUpdateTimer->Start(_saveData->UpdateTimerSave);
    // A failed restore may leave some slots behind; GenerateSlots clears them.
    if (!TryRestoreSlots()) GenerateSlots();
}

void MergeItemsShopManager::Save() {
    _saveData->UpdateTimerSave = _buyUpdateTimer->Save();
    // Without a timer, as in a locked shop, an empty value replaces any older save.
    _saveData->TimerSave = _timer ? std::optional(_timer->Save()) : std::nullopt;
    _saveData->Slots.clear();
    for (const auto& slot : _slots) _saveData->Slots.push_back(MergeShopItemDataSave::Save(*slot));
    _saveManager.Set(*_saveData);
}

void MergeItemsShopManager::Dispose() {
    if (_timer) _timer->Dispose();
    _buyUpdateTimer->Dispose();
}

bool MergeItemsShopManager::IsUnlocked() const {
    return _mechanics.GetMechanicStatus(ShopMechanicID) != EMechanicStatus::Closed;
}

void MergeItemsShopManager::HandleMechanicStatusChanged() {
    if (!IsUnlocked()) return;
    // Unsubscribed at the unlock, or a later status change would refill the shop for free.
    _mechanics.OnMechanicStatusChanged.RemoveAll(this);
    _buyUpdateTimer->Start();
    GenerateSlots();
}

// All or nothing: one slot beyond the settings' list, one item that no longer exists or a timer
// that cannot be restored gives false. A restore that works raises no OnShopUpdate.
bool MergeItemsShopManager::TryRestoreSlots() {
    const auto& saves = _saveData->Slots;
    for (int i = 0; i < CountOf(saves); ++i) {
        Ref<MergeItemsShopSlot> slot;
        if (HasIndex(_settings.Slots, i)) slot = MergeShopItemDataSave::Load(saves[i], _settings.Slots[i].MaxCount);
        if (!slot) {
            Log::Error("The saved shop slot {0} with '{1}' no longer fits; the shop is filled anew", i,
                       saves[i].ItemID);
            return false;
        }
        _slots.push_back(slot);
    }
    // The saved time counts only together with saved slots.
    const Ref<Timer> timer = RestoreTimer(saves.empty() ? std::nullopt : _saveData->TimerSave);
    if (timer) SetTimer(*timer);
    return timer != nullptr;
}

void MergeItemsShopManager::SetTimer(Timer& timer) {
    // A paid refresh comes while the old timer is still running, so it is disposed of before the
    // new one takes its place.
    if (_timer) _timer->Dispose();
    _timer = timer;
    _timer->OnComplete.Add(this, &MergeItemsShopManager::GenerateSlots);
    // A lap that the timer moves, as the clock was set back, must be stored so, or every start would move it again.
    _timer->OnLapMoved.Add(this, [this] { SetDirty(true); });
}

void MergeItemsShopManager::SetUpdateStep(int step) {
    _saveData->UpdateTimerStep = StepWithin(_settings.UpdateExchanges, step);
    OnUpdatePriceChanged();
    SetDirty(true);
}

// RequiredItems accepts a missing list, so a category without active quests needs no check here.
std::vector<EntityModel*> MergeItemsShopManager::NeededItems() const {
    return RequiredItems(_questsManager.GetActiveQuests(BoardQuests::CATEGORY));
}

// No fields are described; what must last goes through MergeItemsShopSaveData.
DESCRIBE(MergeItemsShopManager) {}

}  // namespace Fernhollow
