/*
 * Runs the bank's purchases: it listens to the catalogue's groups and items, takes payment,
 * updates the stock and marks the save as dirty. An item is either paid for at once through its
 * exchange or sent to the store and granted when the store answers; both ways end in
 * CompletePurchase. A payment in game currency that fails leads to the supply shop instead. Load
 * and Save copy steps and timers between the catalogue and the save record. Load has to come
 * first, since Save writes into the record that Load obtained.
 */
#include "Core/Bank/BankManager.h"

#include "Architecture/Logger/Log.h"
#include "Core/Bank/BankSave.h"
#include "Core/Bank/BankTypes.h"
#include "Core/Bank/Catalogue/BankSettings.h"
#include "Core/Bank/Store/PurchaseManager.h"
#include "Engine/Object/Guarded.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "General/Quests/Exchange/ExchangeManager.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"
#include "Subsystem/UI/UIManager.h"
#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

namespace {

constexpr const char* BuyItemReason = "BankBuyItem";

}  // namespace

BankManager::BankManager(SaveManager& saveManager, UIManager& uiManager, ExchangeManager& exchangeManager,
                         PurchaseManager& purchaseManager, AssetsManager& assetsManager)
    : _saveManager(saveManager),
      _uiManager(uiManager),
      _exchangeManager(exchangeManager),
      _purchaseManager(purchaseManager),
      _settings(assetsManager.RequireModuleSettings<BankSettings>()) {
    _settings.Init();
    for (const auto& group : _settings.BankGroups) {
        group->OnBuyEvent.Add(this, &BankManager::OnGroupBuy);
        group->OnTimerElapsed.Add(this, &BankManager::OnGroupTimerElapsed);
        // A lap that the timer moves by itself must be stored, or every start would move it again. Its other changes
        // come with a purchase or a refill, which mark the record themselves.
        group->OnTimerLapMoved.Add(this, [this](BankGroup&) { SetDirty(true); });
        group->OnRefreshed.Add(this, &BankManager::OnGroupRefreshed);
        for (const auto& item : group->items) {
            // The stock starts full, and LoadBankData later overwrites it where a count was
            // stored.
            item->step = item->maxBuyCount;
            item->OnBuyEvent.Add(this, &BankManager::OnItemBuy);
            // The group is the listener here, not this manager, so Dispose has to remove it under
            // the group.
            item->OnPostBuyEvent.Add(group.Get(), &BankGroup::StartTimerOnBuy);
        }
    }
    _purchaseManager.GrantUnclaimed = [this](const std::string& productId) { return GrantProduct(productId); };
}

void BankManager::Dispose() {
    // The function captures a raw this, so it must not outlive the manager.
    _purchaseManager.GrantUnclaimed = nullptr;
    for (const auto& group : _settings.BankGroups) {
        group->OnBuyEvent.RemoveAll(this);
        group->OnTimerElapsed.RemoveAll(this);
        group->OnTimerLapMoved.RemoveAll(this);
        group->OnRefreshed.RemoveAll(this);
        for (const auto& item : group->items) {
            item->OnBuyEvent.RemoveAll(this);
            item->OnPostBuyEvent.RemoveAll(group);
        }
    }
}

void BankManager::OnItemBuy(BankItem& item, SceneObject* origin) {
    // For a limited item the step is what is left to buy, so it can sell out; for the others it is
    // a running count that blocks nothing.
    if (item.IsLimited() && item.step <= 0) return;
    Quest& exchange = item.GetExchange();
    if (item.HavePlacement()) {
        if (TryPay(exchange, BuyItemReason)) CompletePurchase(item, exchange, origin);
        return;
    }
    // The store may answer much later, when the window has long gone.
    _purchaseManager.BuyProduct(item.ItemPrice.ProductId,
                                [self = Weak<BankManager>(this), &item, &exchange, from = Weak<SceneObject>(origin)] {
                                    // When the manager is gone by the time the store answers,
                                    // nothing is granted and the answer is false.
                                    return self && self->GrantPaidItem(item, exchange, from);
                                });
}

void BankManager::OnGroupBuy(BankGroup& group, SceneObject* origin) {
    const auto* toolbox = group.As<BankToolboxGroup>();
    // A toolbox has one price for the whole group; once that is paid, each of its items is
    // completed as a purchase. Other kinds of group stop here.
    if (!toolbox || !TryPay(*toolbox->toolboxPrice, "BankBuyToolbox")) return;
    for (const auto& item : group.items) CompletePurchase(*item, item->GetExchange(), origin);
    group.InvokeChanged();
}

void BankManager::OnGroupRefreshed(BankGroup& group) {
    // A paid refill takes the same path as an elapsed timer: new timer, full stock, save marked. A
    // group without a refresh price ignores the request.
    if (group.refreshPrice && TryPay(*group.refreshPrice, "RefreshBankGroup")) OnGroupTimerElapsed(group);
}

void BankManager::OnGroupTimerElapsed(BankGroup& group) {
    group.RefreshTimer();
    SetDirty(true);
}

bool BankManager::GrantPaidItem(BankItem& item, Quest& exchange, SceneObject* origin) {
    if (exchange.HasRequires()) {
        Log::Warning("Bank Product '" + item.itemId +
                     "' have real price AND additional requirements. Requirements will be ignored!");
        // The store has already been paid, so a leftover requirement must not make the exchange
        // below fail. This changes the exchange that was passed in, not a copy.
        exchange.requirements.clear();
    }
    if (!_exchangeManager.TryApplyExchange(exchange, BuyItemReason)) return false;
    // The goods have been given: a listener that fails must not have the store deliver them again.
    Guarded([&] { CompletePurchase(item, exchange, origin); });
    return true;
}

bool BankManager::GrantProduct(const std::string& productId) {
    for (const auto& group : _settings.BankGroups) {
        for (const auto& item : group->items) {
            // The first item with this product id is granted. The origin is null because no object
            // on screen started the purchase.
            if (item->ItemPrice.ProductId == productId) return GrantPaidItem(*item, item->GetExchange(), nullptr);
        }
    }
    return false;
}

bool BankManager::TryPay(const Quest& exchange, const std::string& reason) {
    if (_exchangeManager.TryApplyExchange(exchange, reason)) return true;
    ShowSupplyShop();
    return false;
}

void BankManager::CompletePurchase(BankItem& item, Quest& exchange, SceneObject* origin) {
    // With a step of 3, a limited item goes down to 2 left, and an unlimited one goes up to 4.
    item.SetStep(item.step + (item.IsLimited() ? -1 : 1));
    item.InvokeChanged();
    exchange.InvokeChanged();
    // Marked before the purchase events below, so that a listener that throws cannot keep the new
    // stock from being saved.
    SetDirty(true);
    OnBuyItem(item, exchange);
    // This reaches BankGroup::StartTimerOnBuy, which starts a refill timer that was waiting for a
    // purchase.
    item.InvokePostBuy();
    OnPurchaseCompleted(exchange, origin);
}

void BankManager::ShowSupplyShop() {
    UIWindow* list = _uiManager.GetWindow(BankWindowType::BankGroupsList, false);
    if (!list || !list->isShowing) {
        _uiManager.Show(BankWindowType::BankGroupsList, _settings.supplyCurrancyCategory);
    } else if (_uiManager.activeWindow() != list) {
        // Only the top window can be hidden.
        list->SetModel(_settings.supplyCurrancyCategory);
    } else {
        // The window is already on top, so it is hidden and then shown again on the currency page.
        // Removing the listener first keeps two calls in a row from subscribing it twice.
        list->OnHide.RemoveAll(this);
        list->OnHide.Add(this, &BankManager::ReshowSupplyShop);
        _uiManager.Hide(BankWindowType::BankGroupsList);
    }
}

void BankManager::ReshowSupplyShop() {
    // The listener serves a single hide. Left in place, it would reopen the shop whenever the
    // player closed it.
    _uiManager.GetWindow(BankWindowType::BankGroupsList, false)->OnHide.RemoveAll(this);
    _uiManager.Show(BankWindowType::BankGroupsList, _settings.supplyCurrancyCategory);
}

void BankManager::Load() {
    // On a first start there is no stored bank, so the record is filled from the catalogue instead
    // of the catalogue from the record.
    const bool exists = _saveManager.Contains<BankSave>();
    bankSave = _saveManager.Get<BankSave>();
    if (exists) {
        LoadBankData(*bankSave);
    } else {
        SaveBankData(*bankSave);
    }
}

void BankManager::Save() {
    SaveBankData(*bankSave);
    _saveManager.Set(*bankSave);
}

void BankManager::SaveBankData(BankSave& record) const {
    for (const auto& group : _settings.BankGroups) {
        // Groups without a category are kept out of the save, and LoadBankData skips them in the
        // same way.
        if (group->bankCategory == BankCategory::None) continue;
        BankGroupSave save;
        if (group->timer) save.timer = group->timer->Save();
        for (const auto& item : group->items) save.items[item->itemId] = {item->step};
        record.groups[group->AssetName] = std::move(save);
    }
}

void BankManager::LoadBankData(const BankSave& record) const {
    for (const auto& [name, save] : record.groups) {
        // Stored groups that the catalogue no longer has are skipped. Items that the save does not
        // know keep the full stock set by the constructor.
        BankGroup* group = _settings.BankGroupsByName.ValueOr(name);
        if (!group || group->bankCategory == BankCategory::None) continue;
        group->LoadTimer(save.timer);
        for (const auto& item : group->items) {
            const BankItemSave* saved = save.items.Find(item->itemId);
            if (!saved) continue;
            item->SetStep(saved->count);
            item->InvokeChanged();
        }
    }
}

DESCRIBE(BankManager) {}

}  // namespace Fernhollow
