#pragma once

#include "General/Quests/QuestElement.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

/// What the player is given for new levels.
class LevelRewardsSettings final : public ModuleSettings {
public:
    /// One entry for each level-up.
    std::vector<QuestElements> Rewards;
};

}  // namespace Fernhollow
