#include "Game/Levels/LevelRewardsManager.h"

#include <algorithm>

#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Levels/LevelRewards.h"
#include "Game/Rewards/RewardsManager.h"
#include "General/GameResources/IPlayerLevelProvider.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

LevelRewardsManager::LevelRewardsManager(SaveManager& saveManager, IPlayerLevelProvider& playerLevelProvider,
                                         RewardsManager& rewardsManager, AssetsManager& assetsManager)
    : _saveManager(saveManager),
      _playerLevelProvider(playerLevelProvider),
      _rewardsManager(rewardsManager),
      _settings(assetsManager.RequireModuleSettings<LevelRewardsSettings>()) {}

void LevelRewardsManager::PayOwed() {
    while (_rewardedLevel < _playerLevelProvider.Get()) {
        // Counted before the grant, since experience among the rewards raises the level at once.
        const int level = ++_rewardedLevel;
        SetDirty(true);
        _rewardsManager.GiveRewards(RewardsForReaching(level, _settings), "LevelUP");
    }
}

void LevelRewardsManager::Load() {
    _save = _saveManager.Get<LevelRewardsSave>();
    const int level = _playerLevelProvider.Get();
    _rewardedLevel = PaidUpTo(level);
    if (_save->rewardedLevel != _rewardedLevel) SetDirty(true);
    if (_rewardedLevel >= level) return;
    Log::Info("Paying levels {0} to {1}, which were reached but not collected before the game closed",
              _rewardedLevel + 1, level);
    PayOwed();
}

int LevelRewardsManager::PaidUpTo(int level) const {
    // A save from before payments were recorded, or a damaged record, is taken as paid up: paying every level again
    // would hand out far more than was ever earned.
    const int saved = _save->rewardedLevel.value_or(level);
    if (saved < 1) {
        Log::Error("The last paid level {0} cannot be, and level {1} is taken as paid", saved, level);
        return level;
    }
    // Levels lost with a damaged balance are paid again when they are reached again.
    return std::min(saved, level);
}

void LevelRewardsManager::Save() {
    _save->rewardedLevel = _rewardedLevel;
    _saveManager.Set(*_save);
}

DESCRIBE(LevelRewardsSave, "Fernhollow.Game.Levels.LevelRewardsSave") {
    type.Field("rewardedLevel", &LevelRewardsSave::rewardedLevel);
}

DESCRIBE(LevelRewardsManager) {}

}  // namespace Fernhollow
