/*
 * Picks a board item for a number of stars in two steps: the stars choose one list, then the
 * weights choose an item in it. Both searches stop at their first match, so they rely on the lists
 * rising by level.
 */
#include "Prestige/PrestigeRewardsSettings.h"

#include <ranges>

#include "Architecture/RandomUtilities/WeightedUtils.h"
#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityModel.h"

namespace Fernhollow {

EntityModel* PrestigeRewardsByLevel::GetRandomItems() const {
    const PrestigeRewardItemModel* chosen = WeightedUtils::SelectRandomWeighted(Data);
    return chosen ? chosen->Item.Get() : nullptr;
}

const PrestigeRewardsByLevel* PrestigeRewardsSettings::GetRewardsListByLevel(int level) const {
    // Read from the highest level down, so the first list within reach is the best. With lists at
    // 0, 10 and 25, level 12 passes over 25 and takes 10.
    for (const PrestigeRewardsByLevel& list : PrestigeRewards | std::views::reverse) {
        if (list.Level <= level) return &list;
    }
    return nullptr;
}

EntityModel* PrestigeRewardsSettings::GetRandomRewardByLevel(int level) const {
    const PrestigeRewardsByLevel* list = GetRewardsListByLevel(level);
    return list ? list->GetRandomItems() : nullptr;
}

int PrestigeRewardsSettings::GetLevelNextListRewards(int targetLevel) const {
    // With those same lists, 12 gives 25, while 25 gives -1 because the comparison is strict.
    for (const PrestigeRewardsByLevel& list : PrestigeRewards) {
        if (list.Level > targetLevel) return list.Level;
    }
    return -1;
}

DESCRIBE(PrestigeRewardItemModel) {
    type.Field("_weight", &PrestigeRewardItemModel::weight).Field("_item", &PrestigeRewardItemModel::Item);
}

DESCRIBE(PrestigeRewardsByLevel) {
    type.Field("_level", &PrestigeRewardsByLevel::Level).Field("_data", &PrestigeRewardsByLevel::Data);
}

DESCRIBE(PrestigeRewardsSettings, "Fernhollow.Prestige.PrestigeRewardsSettings") {
    using S = PrestigeRewardsSettings;
    type.Field("_maxRewardsCount", &S::MaxRewardsCount)
        .Field("_timerForRewards", &S::TimerForRewards)
        .Field("_prestigeRewards", &S::PrestigeRewards);
}

}  // namespace Fernhollow
