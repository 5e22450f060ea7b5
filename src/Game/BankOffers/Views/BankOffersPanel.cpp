/*
 * Shows the current daily deals as pooled cards, with a countdown and two buttons that renew the
 * offers. While the panel is enabled it listens to OnGenerateOffers and rebuilds the whole list of
 * cards when that fires; disabling returns the cards and ends the listening. Construct has to come
 * before WhenWoken, which already reads the settings.
 */
#include "Game/BankOffers/Views/BankOffersPanel.h"

#include <utility>

#include "Engine/Reflection/Describe.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/BankOffers/DailyDeals/DailyDealsManager.h"
#include "Game/BankOffers/DailyDeals/DailyDealsSettings.h"
#include "General/Quests/Quest.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

void BankOffersPanel::Construct(AssetsManager& assetsManager, DailyDealsManager& dailyDeals,
                                BankOfferItemView::Pool& pool) {
    _settings = assetsManager.GetModuleSettings<DailyDealsSettings>();
    _dailyDeals = dailyDeals;
    _pool = pool;
}

void BankOffersPanel::WhenWoken() {
    _resetAllOffersByCrystalsButton->OnClick.Add(this, &BankOffersPanel::UpdateOffersByCrystals);
    _resetAllOffersByAdVideoButton->OnClick.Add(this, &BankOffersPanel::UpdateOffersByAdVideo);
    _resetPriceText->SetText(std::to_string(_settings->ResetAllOffersPrice));
}

void BankOffersPanel::WhenEnabled() {
    _dailyDeals->OnGenerateOffers.Add(this, &BankOffersPanel::ShowAllOffers);
    // The event reports later changes, so the offers that already exist are shown here by hand.
    ShowAllOffers();
    UpdateTimer();
}

void BankOffersPanel::WhenDisabled() {
    HideAllOffers();
    if (_dailyDeals) _dailyDeals->OnGenerateOffers.RemoveAll(this);
}

void BankOffersPanel::ShowAllOffers() {
    // Clearing first keeps repeated calls from showing an offer twice.
    HideAllOffers();
    for (const auto& offer : _dailyDeals->Offers()) ShowNewOffer(*offer);
}

void BankOffersPanel::ShowNewOffer(DailyDealsOffer& offer) {
    _items.emplace_back(_pool->Spawn(*_itemsContainer, offer));
}

void BankOffersPanel::HideAllOffers() {
    // The list is emptied before the cards go back, so nothing finds a returned card in _items
    // during the loop.
    for (const auto& item : std::exchange(_items, {})) {
        if (item && _pool) _pool->Despawn(*item);
    }
}

void BankOffersPanel::UpdateOffersByCrystals() {
    // The price is expressed as a quest with one crystal requirement, the form that TryPay takes,
    // and the offers are renewed only if it reports success.
    const auto exchange = New<Quest>();
    exchange->requirements.emplace_back(
        New<ResourceQuestElement>(GameResourceType::Crystals, _settings->ResetAllOffersPrice));
    if (_dailyDeals->TryPay(*exchange)) _dailyDeals->RecreateAllOffers();
}

void BankOffersPanel::UpdateOffersByAdVideo() {
    _dailyDeals->RecreateAllOffers();
}

Routine BankOffersPanel::UpdateTimer() {
    while (true) {
        _timerText->SetText(_dailyDeals->TimeLeftStr());
        co_await Seconds(0.25f);
    }
}

DESCRIBE(BankOffersPanel) {
    using Panel = BankOffersPanel;
    type.Field("_itemsContainer", &Panel::_itemsContainer)
        .Field("_timerText", &Panel::_timerText)
        .Field("_resetPriceText", &Panel::_resetPriceText)
        .Field("_resetAllOffersByCrystalsButton", &Panel::_resetAllOffersByCrystalsButton)
        .Field("_resetAllOffersByAdVideoButton", &Panel::_resetAllOffersByAdVideoButton);
}

}  // namespace Fernhollow
