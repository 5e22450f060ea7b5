#pragma once

#include "Game/PetWidgets/Prestige/PrestigeRewardItemView.h"
#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

class PrestigeManager;
class PrestigeRewardsManager;

/// Lists what prestige pays at the player's stars, and what it will pay next, with the chance of each item.
class PrestigeRewardsInfoWindow final : public UIWindow {
public:
    void Construct(PrestigeRewardItemView::Pool& itemsPool, PrestigeManager& prestigeManager,
                   PrestigeRewardsManager& prestigeRewardsManager);

    void Show() override;
    void Hide(bool instant) override;

private:
    friend Description<PrestigeRewardsInfoWindow>;
    using Views = std::vector<Weak<PrestigeRewardItemView>>;

    void RefreshLevels();
    void RefreshRewards();
    void CreateItems(int stars, SceneObject& container, Views& views);
    void ClearAllItems();

    Weak<SceneObject> _currentRewardsContainer;
    Weak<SceneObject> _nextRewardsContainer;
    Weak<Label> _currentRewardsLevelText;
    Weak<Label> _nextRewardsLevelText;
    /// The strip around the next level's text, which goes with its rewards.
    Weak<SceneObject> _nextRewardsHeader;
    Views _currentLevelItemsRewards;
    Views _nextLevelItemsRewards;
    Weak<PrestigeRewardItemView::Pool> _itemsPool;
    Weak<PrestigeManager> _prestigeManager;
    Weak<PrestigeRewardsManager> _prestigeRewardsManager;
};

}  // namespace Fernhollow
