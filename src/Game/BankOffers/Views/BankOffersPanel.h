#pragma once

#include "Game/BankOffers/Views/BankOfferItemView.h"

namespace Fernhollow {

class AssetsManager;
class DailyDealsSettings;

/// Shows the daily deals, the countdown to the next ones, and the buttons that fetch those now.
class BankOffersPanel final : public Component {
public:
    void Construct(AssetsManager& assetsManager, DailyDealsManager& dailyDeals, BankOfferItemView::Pool& pool);

private:
    friend Description<BankOffersPanel>;

    void WhenWoken() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void ShowAllOffers();
    void ShowNewOffer(DailyDealsOffer& offer);
    void HideAllOffers();
    void UpdateOffersByCrystals();
    /// Free: there are no adverts to show.
    void UpdateOffersByAdVideo();
    Routine UpdateTimer();

    Weak<SceneObject> _itemsContainer;
    Weak<Label> _timerText;
    Weak<Label> _resetPriceText;
    Weak<Button> _resetAllOffersByCrystalsButton;
    Weak<Button> _resetAllOffersByAdVideoButton;

    Weak<DailyDealsSettings> _settings;
    Weak<DailyDealsManager> _dailyDeals;
    Weak<BankOfferItemView::Pool> _pool;
    std::vector<Weak<BankOfferItemView>> _items;
};

}  // namespace Fernhollow
