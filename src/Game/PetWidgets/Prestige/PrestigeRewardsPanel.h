#pragma once

#include "Game/PetWidgets/Prestige/EmptyItemView.h"
#include "Game/PetWidgets/Prestige/PrestigeRewardItemView.h"

namespace Fernhollow {

class FXCollectBonusManager;
class PrestigeManager;
class PrestigeRewardsManager;

/// The player's stars, the row of rewards that they have earned, and the time until the next one.
class PrestigeRewardsPanel final : public Component {
public:
    void Construct(PrestigeManager& prestigeManager, PrestigeRewardsManager& prestigeRewardsManager,
                   UIManager& uiWindow, EmptyItemView::Pool& emptyItemPool,
                   PrestigeRewardItemView::Pool& prestigeItemPool, FXCollectBonusManager& fxCollectBonusManager);

    void UpdateAll();
    void ReceiveAllRewards();
    void ShowPrestigeRewardsInfoWindow();

private:
    friend Description<PrestigeRewardsPanel>;

    void WhenStarted() override;
    void UpdatePrestige();
    void UpdateTimer();
    void UpdateItems();
    /// Of the places that are left, the last is the question mark's.
    void UpdatePlaceholders();
    void ClearAllItems();

    Weak<PrestigeManager> _prestigeManager;
    Weak<PrestigeRewardsManager> _prestigeRewardsManager;
    Weak<UIManager> _uiWindow;
    Weak<EmptyItemView::Pool> _emptyItemPool;
    Weak<PrestigeRewardItemView::Pool> _prestigeItemPool;
    Weak<FXCollectBonusManager> _fxCollectBonusManager;
    Weak<Label> _prestigePointsText;
    Weak<Label> _timerText;
    Weak<Button> _infoButton;
    Weak<Button> _questionMarkButton;
    Weak<Button> _receiveAllRewardsButton;
    Weak<SceneObject> _itemsContainer;
    Weak<SceneObject> _timer;
    /// Shown in the timer's place while the row is full and no gift is on its way.
    Weak<SceneObject> _readyText;
    std::vector<Weak<PrestigeRewardItemView>> _prestigeItems;
    std::vector<Weak<EmptyItemView>> _emptyItems;
};

}  // namespace Fernhollow
