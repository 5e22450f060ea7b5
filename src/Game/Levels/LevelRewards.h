#pragma once

#include "Submodule/MergePanels/HUD/LevelRewardsSettings.h"

namespace Fernhollow {

/// What reaching a level gives. The first entry is that of level 2, and the last serves every later level.
inline QuestElements RewardsForReaching(int level, const LevelRewardsSettings& settings) {
    if (settings.Rewards.empty()) return {};
    return settings.Rewards[std::clamp(level - 2, 0, static_cast<int>(settings.Rewards.size()) - 1)];
}

}  // namespace Fernhollow
