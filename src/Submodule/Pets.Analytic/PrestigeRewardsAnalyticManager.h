#pragma once

#include "Prestige/PrestigeRewardsManager.h"
#include "Subsystem/Analytics/FeatureAnalyticManager.h"

namespace Fernhollow {

class PrestigeRewardsAnalyticSave final : public SaveObject {
public:
    /// In UTC; 0 before the first reward.
    int64_t lastRewardGeneratedTimeTicks = 0;
};

/// Reports the collecting of prestige rewards, and how long they lay waiting.
class PrestigeRewardsAnalyticManager final : public FeatureAnalyticManager, public ISaveEntity, public ILoader {
public:
    PrestigeRewardsAnalyticManager(PrestigeRewardsManager& rewardsManager, SaveManager& saveManager);

    void Load() override;
    void Save() override;

private:
    void HandleRewardGenerated(DateTime time);
    void HandleAllRewardReceived(const PrestigeRewardsManager::Models& rewards);
    /// Negative while the list is still filling: the time that it would have taken.
    int SecondsStacked() const;

    PrestigeRewardsManager& _rewardsManager;
    SaveManager& _saveManager;
    Ref<PrestigeRewardsAnalyticSave> _save;
};

}  // namespace Fernhollow
