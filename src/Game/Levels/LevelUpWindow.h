#pragma once

#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow::Engine {
class Label;
class ParticleSystem;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class AssetsManager;
class FXCollectBonusManager;
class FXMediator;
class IPlayerLevelProvider;
class LevelRewardsSettings;
class RewardHolderView;
class RewardsManager;

/// Celebrates a new level, and gives its rewards when the player collects them. It must be made while the game loads,
/// since it owes the rewards of every level gained from then on.
class LevelUpWindow final : public UIWindow {
public:
    void Construct(IPlayerLevelProvider& playerLevelProvider, FXCollectBonusManager& fxCollectBonusManager,
                   RewardsManager& rewardsManager, FXMediator& fxMediator, AssetsManager& assetsManager);

    void Show() override;
    void Hide(bool instant) override;
    void InvokeHide() override;

private:
    friend Description<LevelUpWindow>;

    void WhenWoken() override;
    void HandleCloseClick();
    void GrantRewards();
    /// Gives a task that ends when the first icon has landed.
    Task<> FlyRewards();
    Task<> CloseAfter(Task<> flight);

    Weak<Label> _levelText;
    Weak<RewardHolderView> _rewardHolder;
    Weak<Button> _closeButton;
    Weak<ParticleSystem> _particles;

    Weak<IPlayerLevelProvider> _playerLevelProvider;
    Weak<FXCollectBonusManager> _fxCollectBonusManager;
    Weak<RewardsManager> _rewardsManager;
    Weak<FXMediator> _fxMediator;
    Weak<LevelRewardsSettings> _settings;

    int _rewardedLevel = 1;
    Task<> _closing;
};

}  // namespace Fernhollow
