/*
 * Fills the reward holder afresh on each Show with the rewards for the level after the player's
 * present one.
 */
#include "Game/Levels/LevelInfoWindow.h"

#include "Engine/Reflection/Describe.h"
#include "Game/Levels/LevelRewards.h"
#include "Game/RewardHolder/RewardHolderView.h"
#include "General/GameResources/IPlayerLevelProvider.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

void LevelInfoWindow::Construct(IPlayerLevelProvider& playerLevelProvider, AssetsManager& assetsManager) {
    _playerLevelProvider = playerLevelProvider;
    _settings = assetsManager.RequireModuleSettings<LevelRewardsSettings>();
}

void LevelInfoWindow::Show() {
    UIWindow::Show();
    // At level 4 this asks for level 5, which is entry 3 of the settings, or the last entry if the
    // list is shorter.
    _rewardHolder->SetModel(New<RewardHolderModel>(RewardsForReaching(_playerLevelProvider->Get() + 1, *_settings)));
}

DESCRIBE(LevelInfoWindow) {
    type.Field("_rewardHolder", &LevelInfoWindow::_rewardHolder);
}

}  // namespace Fernhollow
