/*
 * Keeps one bank item's view in step with its model. Construct supplies the services and SetModel
 * the item. A change in the item, or the store finishing its initialisation, leads to UpdateState,
 * which takes the current exchange and redraws from it. Construct must come before an item with an
 * exchange is set, because the price methods use the services unchecked.
 */
#include "Core/Bank/Views/BankItemWidget.h"

#include "Core/Bank/BankTypes.h"
#include "Core/Bank/Catalogue/BankItem.h"
#include "Core/Bank/IBankMediator.h"
#include "Core/Bank/Store/PurchaseManager.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/Quests/IQuestIconHolder.h"
#include "Subsystem/Localize/LocalizationExtensions.h"

namespace Fernhollow {

namespace {

void SetShown(SceneObject* object, bool isShown) {
    if (object) object->SetActive(isShown);
}

}  // namespace

void BankItemWidget::Construct(PurchaseManager& purchaseManager, IBankMediator& bankMediator,
                               IQuestIconHolder& iconHolder) {
    _purchaseManager = purchaseManager;
    _bankMediator = bankMediator;
    _iconHolder = iconHolder;
    // Removing first keeps a single subscription when Construct runs again with the same manager.
    // Store prices may arrive after the item is set, hence the refresh.
    purchaseManager.OnInitializedSuccess.Remove(this, &BankItemWidget::UpdateState);
    purchaseManager.OnInitializedSuccess.Add(this, &BankItemWidget::UpdateState);
}

void BankItemWidget::WhenWoken() {
    if (_buyButton) _buyButton->OnClick.Add(this, [this] { BuyAction(&_buyButton->GetObject()); });
}

void BankItemWidget::SetModel(const Value& value) {
    // The old item has to be released before the field is overwritten, or its changes would go on
    // refreshing this widget. Setting the same item again leaves one subscription.
    if (_itemModel) _itemModel->OnChanged.Remove(this, &BankItemWidget::UpdateState);
    _itemModel = value.As<BankItem>();
    if (_itemModel) _itemModel->OnChanged.Add(this, &BankItemWidget::UpdateState);
    UpdateState();
}

void BankItemWidget::BuyAction(SceneObject* origin) {
    if (!_itemModel) return;
    // An item with a placement skips the mediator's check, which is made just for in-app
    // purchases.
    if (_itemModel->HavePlacement() || _bankMediator->CanStartInAppPurchase(true)) _itemModel->InvokeBuy(origin);
}

void BankItemWidget::UpdateState() {
    _exchangeModel = _itemModel ? _itemModel->GetCurrentExchange() : nullptr;
    // Without an item or an exchange the parts keep what they last showed. The methods below rely
    // on this check and use both pointers freely.
    if (!_exchangeModel) return;
    UpdateActive();
    UpdateCount();
    UpdatePrice();
    UpdateReward();
}

void BankItemWidget::UpdateActive() {
    const bool isResource = Cast<ResourceQuestElement>(_exchangeModel->GetFirstReward());
    SetShown(chainContainer, !isResource);
    SetShown(rewardContainer, isResource);
    SetShown(countContainer, !isResource);
}

void BankItemWidget::UpdateCount() {
    if (!countLeftText) return;
    // A step of 3 puts 3 into countLeftTerm; 0 or less shows outOfStockTerm. The text is set even
    // while the label is hidden.
    const int left = _itemModel->step;
    countLeftText->GetObject().SetActive(_itemModel->IsLimited());
    countLeftText->SetText(left > 0 ? GetLocalizedFormat(countLeftTerm.Key, left) : GetLocalized(outOfStockTerm.Key));
}

void BankItemWidget::UpdatePrice() {
    if (_buyButton) _buyButton->SetInteractable(_itemModel->IsOutOfStock());
    if (_itemModel->HavePlacement()) {
        ShowGamePrice();
    } else {
        ShowStorePrice();
    }
    SetShown(bestBadge, _itemModel->ItemBadge == BankItemBadgeType::Best);
    SetShown(hitBadge, _itemModel->ItemBadge == BankItemBadgeType::Hit);
}

void BankItemWidget::ShowGamePrice() {
    // No requirement means that the item is free: the icon is hidden and freePriceTerm takes the
    // place of the amount.
    const QuestElement* price = _exchangeModel->GetFirstRequire();
    if (priceSoftImage) {
        priceSoftImage->GetObject().SetActive(price != nullptr);
        priceSoftImage->SetSprite(_iconHolder->GetIconByQuestElement(price));
    }
    if (priceSoftText) priceSoftText->SetText(price ? std::to_string(price->amount) : GetLocalized(freePriceTerm.Key));
}

void BankItemWidget::ShowStorePrice() {
    const std::string price = _purchaseManager->PriceOrEmpty(_itemModel->ItemPrice.ProductId);
    if (priceSoftImage) priceSoftImage->GetObject().SetActive(false);
    if (priceHardText) priceHardText->SetText(price);
    // An empty price means that the store has none to show, so the item can't be bought yet. This
    // runs after UpdatePrice has set the button, and so has the last word.
    if (_buyButton && price.empty()) _buyButton->SetInteractable(false);
}

void BankItemWidget::UpdateReward() {
    if (!rewardText) return;
    const QuestElement* reward = _exchangeModel->GetFirstReward();
    const int amount = reward ? reward->amount : 0;
    // A single item needs no number: 1 hides the label, 2 shows it in bold. A missing reward
    // counts as 0 and is hidden too.
    rewardText->GetObject().SetActive(amount >= 2);
    rewardText->SetText(fmt::format("<b>{0}</b>", amount));
}

DESCRIBE(BankItemWidget) {
    using Widget = BankItemWidget;
    type.Field("freePriceTerm", &Widget::freePriceTerm)
        .Field("countLeftTerm", &Widget::countLeftTerm)
        .Field("outOfStockTerm", &Widget::outOfStockTerm)
        .Field("priceSoftImage", &Widget::priceSoftImage)
        .Field("priceSoftText", &Widget::priceSoftText)
        .Field("priceHardText", &Widget::priceHardText)
        .Field("rewardText", &Widget::rewardText)
        .Field("countLeftText", &Widget::countLeftText)
        .Field("rewardContainer", &Widget::rewardContainer)
        .Field("countContainer", &Widget::countContainer)
        .Field("chainContainer", &Widget::chainContainer)
        .Field("_buyButton", &Widget::_buyButton)
        .Field("bestBadge", &Widget::bestBadge)
        .Field("hitBadge", &Widget::hitBadge);
}

}  // namespace Fernhollow
