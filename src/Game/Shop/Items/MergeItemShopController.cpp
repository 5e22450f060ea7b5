/*
 * Draws the shop's slots as cards in a grid and turns clicks into purchases. The shop manager owns
 * the state: a click asks it to buy, and its events bring the new slots and the new refresh price
 * back here to be redrawn. A purchase that fails raises OnNotEnoughtCurrency instead.
 * Subscriptions last from enable to disable, so each enable redraws everything to catch up with
 * what changed in between.
 */
#include "Game/Shop/Items/MergeItemShopController.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Label.h"
#include "Game/Shop/ItemExchange.h"
#include "Game/Shop/Items/MergeItemsShopManager.h"
#include "General/Entities/EntityModel.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/ResourcesUI/Prices/PriceButton.h"
#include "Submodule/FXCollectBonus/FXCollectBonusManager.h"
#include "Submodule/FXMediator/FXMediator.h"
#include "Submodule/MergeView/MergeWindowType.h"
#include "Subsystem/UI/UIManager.h"
#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

void MergeItemShopController::Construct(MergeItemsShopManager& shop, MergeShopItem::Factory& factory,
                                        FXCollectBonusManager& fxCollectBonusManager, FXMediator& fxMediator,
                                        UIManager& uiManager) {
    _shop = shop;
    _factory = factory;
    _fxCollectBonusManager = fxCollectBonusManager;
    _fxMediator = fxMediator;
    _uiManager = uiManager;
}

void MergeItemShopController::WhenEnabled() {
    _shop->OnShopUpdate.Add(this, &MergeItemShopController::UpdateItems);
    _shop->OnUpdatePriceChanged.Add(this, &MergeItemShopController::UpdateRefreshPrice);
    _refreshButton->Button().OnClick.Add(this, &MergeItemShopController::HandleRefreshClick);
    UpdateItems();
    UpdateTimerRoutine();
}

void MergeItemShopController::WhenDisabled() {
    // The shop and the window manager are held weakly and may be gone by now, hence the checks.
    if (_shop) {
        _shop->OnShopUpdate.RemoveAll(this);
        _shop->OnUpdatePriceChanged.RemoveAll(this);
    }
    // The info window may still be open, in which case HandleInfoClose has not yet removed its
    // subscription or lifted the backdrop.
    if (_uiManager) _uiManager->OnWindowClosed.RemoveAll(this);
    _refreshButton->Button().OnClick.RemoveAll(this);
    _darkBackdrop->SetActive(false);
}

// Cards are added but not destroyed. If the slots go from six to four, the last two cards are
// hidden and wait for a later refill.
void MergeItemShopController::UpdateItems() {
    const auto& slots = _shop->Slots();
    while (_items.size() < slots.size()) _items.emplace_back(CreateView(*slots[_items.size()]));
    for (int i = 0; i < CountOf(_items); ++i) {
        _items[i]->GetObject().SetActive(HasIndex(slots, i));
        if (HasIndex(slots, i)) _items[i]->UpdateSlot(*slots[i]);
    }
    if (_lockedNotice) _lockedNotice->SetActive(!_shop->IsOpen());
    UpdateRefreshPrice();
}

void MergeItemShopController::UpdateTimer() {
    _timerText->SetText("Refresh in: " + _shop->TimeLeftStr());
}

// Runs on a price change and at the end of UpdateItems, so a shop that opens or refills also gets
// its button set anew.
void MergeItemShopController::UpdateRefreshPrice() {
    _refreshButton->Set(_shop->ShopUpdatePrice());
    if (!_shop->IsOpen()) _refreshButton->DisableButton();
}

Routine MergeItemShopController::UpdateTimerRoutine() {
    while (true) {
        UpdateTimer();
        // Four passes a second keep the shown countdown at most about a quarter of a second
        // behind.
        co_await Seconds(0.25f);
    }
}

MergeShopItem& MergeItemShopController::CreateView(MergeItemsShopSlot& slot) {
    return _factory->Create(*_itemTemplate, slot, std::bind_front(&MergeItemShopController::HandleSlotBuyClick, this),
                            std::bind_front(&MergeItemShopController::HandleSlotInfoClick, this), *_grid);
}

void MergeItemShopController::HandleRefreshClick() {
    if (!_shop->BuyUpdate()) return OnNotEnoughtCurrency();
    // Shows the restarted countdown at once rather than at the routine's next pass.
    UpdateTimer();
}

void MergeItemShopController::HandleSlotBuyClick(MergeItemsShopSlot& slot, SceneObject* origin) {
    if (!_shop->BuySlotItem(slot)) return OnNotEnoughtCurrency();
    // The manager has already taken the price and given the item; this second exchange just tells
    // the effect what to show.
    _fxCollectBonusManager->CreateFX(ItemExchange(*slot.Item, *slot.Price), origin,
                                     _fxMediator->MergeItemEndTransform());
}

void MergeItemShopController::HandleSlotInfoClick(MergeItemsShopSlot& slot) {
    // Listens just while the chain window is up; HandleInfoClose ends it.
    _uiManager->OnWindowClosed.Add(this, &MergeItemShopController::HandleInfoClose);
    _uiManager->Show(MergeWindowType::MERGE_CHAIN_SHOP_WINDOW, slot.Item);
    _darkBackdrop->SetActive(true);
}

void MergeItemShopController::HandleInfoClose(UIWindow& window) {
    // Another window may close while the chain is still shown, and the backdrop must stay then.
    if (window.type != MergeWindowType::MERGE_CHAIN_SHOP_WINDOW) return;
    _uiManager->OnWindowClosed.RemoveAll(this);
    _darkBackdrop->SetActive(false);
}

DESCRIBE(MergeItemShopController) {
    using Section = MergeItemShopController;
    type.Field("_itemTemplate", &Section::_itemTemplate)
        .Field("_grid", &Section::_grid)
        .Field("_timerText", &Section::_timerText)
        .Field("_refreshButton", &Section::_refreshButton)
        .Field("_darkBackdrop", &Section::_darkBackdrop)
        .Field("_lockedNotice", &Section::_lockedNotice);
}

}  // namespace Fernhollow
