/*
 * Describes the level rewards to the reflection system under an explicit type name.
 */
#include "Submodule/MergePanels/HUD/LevelRewardsSettings.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(LevelRewardsSettings, "Fernhollow.Submodule.MergePanels.LevelRewardsSettings") {
    type.Field("Rewards", &LevelRewardsSettings::Rewards);
}

}  // namespace Fernhollow
