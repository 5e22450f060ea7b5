/*
 * Passes a building's upgrade steps on as a trigger when they match the building and level in the
 * settings. Init and Dispose add and remove the same listener, so they must come in pairs.
 */
#include "Submodule/Brook.Quests/Generator/Triggers/OnBuildingLevelChanged.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void OnBuildingLevelChanged::Init() {
    _buildings->OnUpgradeStep.Add(this, &OnBuildingLevelChanged::HandleUpgradeStep);
}

void OnBuildingLevelChanged::Dispose() {
    _buildings->OnUpgradeStep.Remove(this, &OnBuildingLevelChanged::HandleUpgradeStep);
}

void OnBuildingLevelChanged::HandleUpgradeStep(const std::string& buildingID, int level) {
    // Both filters must match, and each can be left open by itself.
    if (!BuildingID.empty() && buildingID != BuildingID) return;
    if (BuildingLevel != AnyLevel && level != BuildingLevel) return;
    OnTriggered();
}

DESCRIBE(OnBuildingLevelChanged) {
    type.Field("BuildingID", &OnBuildingLevelChanged::BuildingID)
        .Field("BuildingLevel", &OnBuildingLevelChanged::BuildingLevel);
}

}  // namespace Fernhollow
