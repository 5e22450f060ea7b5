/*
 * Points the map at the building from the settings when the step starts.
 */
#include "Game/Tutorials/Activities/FocusOnBuildingActivity.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Map/MapScreenView.h"

namespace Fernhollow {

void FocusOnBuildingActivity::Start() {
    // Inactive objects are searched too, so a hidden map is found. Without a map nothing happens,
    // and no error is logged.
    auto* map = Scenes::Current().FindComponent<MapScreenView>(Search::IncludeInactive);
    if (map) map->FocusOnBuildingTicker(GetSettings<FocusOnBuildingActivitySettings>()->BuildingID.ID);
}

DESCRIBE(FocusOnBuildingActivity) {}
DESCRIBE(FocusOnBuildingActivitySettings) {
    type.Field("BuildingID", &FocusOnBuildingActivitySettings::BuildingID);
}

}  // namespace Fernhollow
