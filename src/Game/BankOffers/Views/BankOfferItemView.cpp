/*
 * Shows a daily deal on a card and handles its buttons. SetItem stores the offer and UpdateView
 * draws it; while the offer has a cooldown, UpdateTimer refreshes the countdown and then calls
 * UpdateView again. Construct must have run before a click, since ShowInfo and Buy go through the
 * managers it stores.
 */
#include "Game/BankOffers/Views/BankOfferItemView.h"

#include <fmt/format.h>

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"
#include "Game/BankOffers/DailyDeals/DailyDealsManager.h"
#include "General/ResourcesUI/Prices/PriceButton.h"
#include "Submodule/MergeView/MergeWindowType.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

void BankOfferItemView::Pool::Reinitialize(SceneObject& parent, DailyDealsOffer& offer, BankOfferItemView& view) {
    view.GetObject().SetParent(&parent, false);
    view.SetItem(offer);
}

void BankOfferItemView::Construct(UIManager& uiManager, DailyDealsManager& dailyDeals) {
    _uiManager = uiManager;
    _dailyDeals = dailyDeals;
}

void BankOfferItemView::SetItem(DailyDealsOffer& offer) {
    Offer = offer;
    UpdateView();
}

void BankOfferItemView::WhenWoken() {
    _priceButton->Button().OnClick.Add(this, &BankOfferItemView::Buy);
    for (const auto& button : _infoButtons) button->OnClick.Add(this, &BankOfferItemView::ShowInfo);
}

void BankOfferItemView::UpdateView() {
    if (!Offer) return;
    // Three states follow: in stock shows the count and price, sold out with a cooldown shows the
    // timer, and sold out without one shows the sold out text.
    const bool isSoldOut = Offer->Left <= 0;
    _icon->SetSprite(Offer->Item->icon);
    _countText->SetText(fmt::format("Left {0}", Offer->Left));
    _countText->GetObject().SetActive(!isSoldOut);
    _priceButton->GetObject().SetActive(!isSoldOut);
    _priceButton->Set(*Offer->Price);
    _soldOutText->GetObject().SetActive(isSoldOut && !Offer->Cooldown);
    _timerText->GetObject().SetActive(isSoldOut && Offer->Cooldown);
    if (_rewardVideoButton) _rewardVideoButton->SetInteractable(!isSoldOut);
    if (Offer->Cooldown) UpdateTimer();
}

Routine BankOfferItemView::UpdateTimer() {
    // Offer is tested again after each wait, because Cleanup may clear it or the cooldown may end
    // meanwhile. With no offer left, the closing UpdateView returns at once.
    while (Offer && Offer->Cooldown) {
        _timerText->SetText(Offer->Cooldown->GetCountDown());
        co_await Seconds(0.25f);
    }
    UpdateView();
}

void BankOfferItemView::ShowInfo() {
    _uiManager->Show(MergeWindowType::MERGE_CHAIN_WINDOW, Offer->Item);
}

void BankOfferItemView::Buy() {
    // The card is redrawn here only if BuyOffer reports success.
    if (_dailyDeals->BuyOffer(*Offer, &_icon->GetObject())) UpdateView();
}

DESCRIBE(BankOfferItemView) {
    using View = BankOfferItemView;
    type.Field("_icon", &View::_icon)
        .Field("_countText", &View::_countText)
        .Field("_priceButton", &View::_priceButton)
        .Field("_soldOutText", &View::_soldOutText)
        .Field("_timerText", &View::_timerText)
        .Field("_rewardVideoButton", &View::_rewardVideoButton)
        .Field("_infoButtons", &View::_infoButtons);
}

}  // namespace Fernhollow
