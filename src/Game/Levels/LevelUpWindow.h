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
class LevelRewardsManager;
class LevelRewardsSettings;
class RewardHolderView;

/// Celebrates a new level, and gives its rewards when the player collects them, or when it is closed without that.
class LevelUpWindow final : public UIWindow {
public:
    void Construct(IPlayerLevelProvider& playerLevelProvider, FXCollectBonusManager& fxCollectBonusManager,
                   LevelRewardsManager& levelRewards, FXMediator& fxMediator, AssetsManager& assetsManager);

    void Show() override;
    void Hide(bool instant) override;
    void InvokeHide() override;

private:
    friend Description<LevelUpWindow>;

    void WhenWoken() override;
    void HandleCloseClick();
    /// Gives a task that ends when the first icon has landed.
    Task<> FlyRewards();
    Task<> CloseAfter(Task<> flight);

    Weak<Label> _levelText;
    Weak<RewardHolderView> _rewardHolder;
    Weak<Button> _closeButton;
    Weak<ParticleSystem> _particles;

    Weak<IPlayerLevelProvider> _playerLevelProvider;
    Weak<FXCollectBonusManager> _fxCollectBonusManager;
    Weak<LevelRewardsManager> _levelRewards;
    Weak<FXMediator> _fxMediator;
    Weak<LevelRewardsSettings> _settings;

    Task<> _closing;
};

}  // namespace Fernhollow
