#pragma once

#include <vector>

#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

class EntityModel;

/// Content writes `[weight, item]`.
struct PrestigeRewardItemModel {
    float weight = 0;
    Ref<EntityModel> Item;

    float Weight() const { return weight; }
};

struct PrestigeRewardsByLevel {
    /// The stars from which this list applies.
    int Level = 0;
    std::vector<PrestigeRewardItemModel> Data;

    /// One item, by weight; null for an empty list.
    EntityModel* GetRandomItems() const;
};

/// What prestige pays, and how often.
class PrestigeRewardsSettings final : public ModuleSettings {
public:
    int MaxRewardsCount = 6;
    /// In seconds.
    float TimerForRewards = 30;
    /// In rising order of their levels.
    std::vector<PrestigeRewardsByLevel> PrestigeRewards;

    /// The best list that this many stars reach, or null.
    const PrestigeRewardsByLevel* GetRewardsListByLevel(int level) const;
    EntityModel* GetRandomRewardByLevel(int level) const;
    /// The stars at which a better list begins, or -1.
    int GetLevelNextListRewards(int targetLevel) const;
};

}  // namespace Fernhollow
