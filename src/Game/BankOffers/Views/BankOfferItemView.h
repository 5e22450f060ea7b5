/*
 * Declares the card for a daily deal and the pool that hands such cards out. Spawning takes a
 * parent and an offer, which Reinitialize puts into the card; despawning calls Cleanup, so that a
 * card in the pool doesn't hold on to its old offer.
 */
#pragma once

#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Scene/ComponentPool.h"

namespace Fernhollow {

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

class DailyDealsManager;
class DailyDealsOffer;
class PriceButton;
class UIManager;

/// The card of one daily deal. It follows its offer through selling out to the replacement.
class BankOfferItemView final : public Component {
public:
    class Pool final : public ComponentPool<BankOfferItemView, SceneObject&, DailyDealsOffer&> {
    public:
        using ComponentPool::ComponentPool;

    private:
        void Reinitialize(SceneObject& parent, DailyDealsOffer& offer, BankOfferItemView& view) override;
        void OnDespawned(BankOfferItemView& view) override { view.Cleanup(); }
    };

    void Construct(UIManager& uiManager, DailyDealsManager& dailyDeals);

    void SetItem(DailyDealsOffer& offer);
    void Cleanup() { Offer = nullptr; }

    // Null before SetItem and after Cleanup, so UpdateView and UpdateTimer test it first.
    Ref<DailyDealsOffer> Offer;

private:
    friend Description<BankOfferItemView>;

    void WhenWoken() override;

    void UpdateView();
    Routine UpdateTimer();
    void ShowInfo();
    void Buy();

    Weak<Image> _icon;
    Weak<Label> _countText;
    Weak<PriceButton> _priceButton;
    Weak<Label> _soldOutText;
    Weak<Label> _timerText;
    /// Optional, and nothing listens to it.
    Weak<Button> _rewardVideoButton;
    std::vector<Weak<Button>> _infoButtons;

    // Filled by Construct, unlike the fields above, which are bound by name in the description.
    Weak<UIManager> _uiManager;
    Weak<DailyDealsManager> _dailyDeals;
};

}  // namespace Fernhollow
