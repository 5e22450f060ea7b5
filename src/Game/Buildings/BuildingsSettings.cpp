/*
 * Finds building settings by ID and names the fields of the settings types for reflection. The
 * lookup uses the map alone, while BuildingsManager::Load also walks the list, so a building has
 * to stand in both for its saved progress to be picked up.
 */
#include "Game/Buildings/BuildingsSettings.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

BuildingSettings* BuildingsSettings::GetSettingsByID(const std::string& buildingID) const {
    BuildingSettings* settings = BuildingsSettingsByID.ValueOr(buildingID);
    // Loading reaches this for a saved building that the settings no longer have; it skips that
    // record on null and goes on.
    if (!settings) Log::Error("Cant find settings for building id: {0}", buildingID);
    return settings;
}

DESCRIBE(BuildingLevelSettings) {
    type.Field("Upgrade", &BuildingLevelSettings::Upgrade)
        .Field("ViewTemplateRef", &BuildingLevelSettings::ViewTemplateRef);
}

DESCRIBE(BuildingSettings) {
    type.Field("DialogID", &BuildingSettings::DialogID)
        .Field("Name", &BuildingSettings::Name)
        .Field("RequiredPlayerLevel", &BuildingSettings::RequiredPlayerLevel)
        .Field("LevelsSettings", &BuildingSettings::LevelsSettings);
}

DESCRIBE(BuildingsSettings, "Fernhollow.Core.Buildings.BuildingsSettings") {
    type.Field("BuildingsSettingsList", &BuildingsSettings::BuildingsSettingsList)
        .Field("BuildingsSettingsByID", &BuildingsSettings::BuildingsSettingsByID);
}

}  // namespace Fernhollow
