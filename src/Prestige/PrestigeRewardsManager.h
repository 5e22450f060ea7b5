#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/Lists.h"
#include "Prestige/PrestigeRewardsSettings.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveObject.h"
#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

class AssetsManager;
class IPrestigeProvider;
class RewardsQueueManager;
class SaveManager;

class PrestigeRewardsManagerSave final : public SaveObject {
public:
    std::optional<Fernhollow::TimerSave> TimerSave;
    /// The names of the models, the oldest first.
    std::vector<std::string> Rewards;
};

/// Drips board items into a short list, one each period, and the better the more stars the player has.
///
/// Each period begins where the last one ended, so time away is made up for, one reward a frame. While the list is full
/// no time counts.
class PrestigeRewardsManager final : public ISaveEntity, public ILoader, public virtual IDisposable {
public:
    using Models = std::vector<Ref<EntityModel>>;
    /// With the moment at which it was due.
    using RewardGeneratedDelegate = Event<DateTime>;
    using AllRewardReceivedDelegate = Event<const Models&>;

    /// In a game where nothing earns prestige, the stars stay at 0.
    PrestigeRewardsManager(SaveManager& saveManager, IPrestigeProvider* prestige, AssetsManager& assetsManager,
                           RewardsQueueManager& rewardsQueueManager);

    RewardGeneratedDelegate OnRewardGenerated;
    AllRewardReceivedDelegate OnAllRewardReceived;

    Ref<PrestigeRewardsSettings> Settings;

    const std::vector<std::string>& ReadyRewards() const { return _save->Rewards; }
    Models GetAllReadyRewardsModels() const;
    int RewardsCount() const { return CountOf(_save->Rewards); }
    bool HasReadyRewards() const { return RewardsCount() > 0; }
    bool CanGenerateRewards() const { return RewardsCount() < Settings->MaxRewardsCount; }
    /// Until the next reward.
    std::string TimeLeft() const { return _timer->GetCountDown(); }
    /// The seconds until the list is full.
    float TimeAllRewardsLeft() const;
    /// The stars at which the rewards next get better, or -1.
    int GetLevelNextListRewards() const { return Settings->GetLevelNextListRewards(Stars()); }

    void GenerateReward();
    /// Moves them all to the board's inbox.
    void ReceiveAllRewards();
    /// Leaves the timer alone, and raises nothing.
    void ClearAllRewards();
    /// Generates rewards, or drops the newest, until there are this many.
    void SetRewards(int maxCount);

    void Load() override;
    void Save() override;
    void Dispose() override;

private:
    int Stars() const;
    bool AwaitsPrestige() const;
    void HandlePrestigeLoaded();
    void ReplaceTimer();
    void StartPeriod(DateTime start);
    void DropRewardsAfter(int count);

    SaveManager& _saveManager;
    IPrestigeProvider* _prestige;
    RewardsQueueManager& _rewardsQueueManager;
    /// Both can be read before loading.
    Ref<PrestigeRewardsManagerSave> _save = New<PrestigeRewardsManagerSave>();
    Ref<Timer> _timer = New<Timer>();
};

}  // namespace Fernhollow
