/*
 * Declares a window that reads the player's level at each Show, through what Construct stored, so
 * Construct must run first.
 */
#pragma once

#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

class AssetsManager;
class IPlayerLevelProvider;
class LevelRewardsSettings;
class RewardHolderView;

/// Shows what the next level will bring.
class LevelInfoWindow final : public UIWindow {
public:
    void Construct(IPlayerLevelProvider& playerLevelProvider, AssetsManager& assetsManager);

    void Show() override;

private:
    friend Description<LevelInfoWindow>;

    // Described by name, while Construct sets the two below.
    Weak<RewardHolderView> _rewardHolder;
    Weak<IPlayerLevelProvider> _playerLevelProvider;
    Weak<LevelRewardsSettings> _settings;
};

}  // namespace Fernhollow
