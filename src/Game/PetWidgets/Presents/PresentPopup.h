/*
 * Ties a list of rewards to a window that unpacks them, and keeps the parts that Show, Hide and
 * the close button work on.
 */
#pragma once

#include "Architecture/Patterns/IModel.h"
#include "Game/PetWidgets/Presents/RewardsItemsContainer.h"
#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow::Engine {
class ParticleSystem;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class FXCollectBonusManager;

/// Opens a present and shows what was in it. Giving the rewards is the caller's business.
class PresentPopup final : public UIWindow {
public:
    // A plain carrier: InvokeChanged does nothing, so a changed list reaches the popup through
    // another SetModel.
    struct Rewards final : IModel {
        explicit Rewards(std::vector<RewardsItemsContainer::Reward> items) : Items(std::move(items)) {}
        void InvokeChanged() override {}
        void Dispose() override {}

        std::vector<RewardsItemsContainer::Reward> Items;
    };

    void Construct(FXCollectBonusManager& fxCollectBonusManager);

    // Rebuilds the items at once, but leaves their places and flights to Show.
    void SetModel(IModel* model) override;
    void Show() override;
    void Hide(bool instant) override;

private:
    friend Description<PresentPopup>;

    void WhenWoken() override;
    void PlayAnimations();
    void HandleCloseClick();

    Weak<Button> CloseButton;
    /// Both are optional.
    Weak<TweenAnimator> HeaderAnimator;
    Weak<TweenAnimator> PresentAnimator;
    Weak<RewardsItemsContainer> ItemsContainer;
    // Restarted together with PresentAnimator and stopped on hiding; without that animator Show
    // leaves them alone.
    std::vector<Weak<ParticleSystem>> PresentVfx;
    Weak<FXCollectBonusManager> _fxCollectBonusManager;
};

}  // namespace Fernhollow
