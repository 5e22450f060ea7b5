/*
 * Answers whether the building named in the settings can take its next step now, from its current
 * quest and the player's level.
 */
#include "Game/Tutorials/Conditions/BuildingCanUpgradeCondition.h"

#include "Engine/Reflection/Describe.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingsManager.h"
#include "General/GameResources/IPlayerLevelProvider.h"
#include "General/Quests/Quest.h"

namespace Fernhollow {

bool BuildingCanUpgradeCondition::Check() const {
    const auto settings = GetSettings<BuildingCanUpgradeConditionSettings>();
    const Building* building = _buildings.GetBuildingByID(settings->BuildingID);
    // An unknown ID or a quest without requirements gives false, so a building with nothing left
    // to pay for does not pass.
    if (!building || building->CurrentQuest().requirements.empty()) return false;
    return building->CurrentQuest().CanBeComplete && _playerLevel.Get() >= building->RequiredPlayerLevel();
}

DESCRIBE(BuildingCanUpgradeCondition) {}
DESCRIBE(BuildingCanUpgradeConditionSettings) {
    type.Field("BuildingID", &BuildingCanUpgradeConditionSettings::BuildingID);
}

}  // namespace Fernhollow
