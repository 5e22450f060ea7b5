#pragma once

#include <optional>

#include "Architecture/Loader/ILoader.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class AssetsManager;
class IPlayerLevelProvider;
class LevelRewardsSettings;
class RewardsManager;
class SaveManager;

/// The last level whose rewards the player has had. None when it was never written, or could not be read.
class LevelRewardsSave final : public SaveObject {
public:
    std::optional<int> rewardedLevel;
};

/// Pays each level's rewards exactly once. The balances keep the level and this record the last level paid, so a game
/// that is closed or killed between a level-up and its Collect finds the debt on disk and pays it when it next starts.
class LevelRewardsManager final : public ISaveEntity, public ILoader {
public:
    LevelRewardsManager(SaveManager& saveManager, IPlayerLevelProvider& playerLevelProvider,
                        RewardsManager& rewardsManager, AssetsManager& assetsManager);

    /// Gives the rewards of every level reached since the last payment, lowest first. Experience among them may raise
    /// the level again, and that level is paid too.
    void PayOwed();

    /// After every other record is read and the interface is up, since the rewards go to the board and the counters.
    int Priority() const override { return 25; }
    void Load() override;
    void Save() override;

private:
    /// The last paid level that the record gives, made sense of at this level.
    int PaidUpTo(int level) const;

    SaveManager& _saveManager;
    IPlayerLevelProvider& _playerLevelProvider;
    RewardsManager& _rewardsManager;
    const LevelRewardsSettings& _settings;
    Ref<LevelRewardsSave> _save;
    int _rewardedLevel = 1;
};

}  // namespace Fernhollow
