#pragma once

#include "Architecture/IDUtils/IDBinding.h"
#include "Architecture/IDUtils/IIDKeeper.h"
#include "Engine/Object/OrderedMap.h"
#include "Game/Buildings/BuildingView.h"
#include "General/Quests/Quest.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"
#include "Subsystem/AssetsManager/ReferencedAsset.h"

namespace Fernhollow {

struct BuildingLevelSettings {
    /// The steps to the next level, paid in order. They are used live: their counts are kept up to date in place.
    std::vector<Ref<Quest>> Upgrade;
    ReferencedAsset<BuildingView> ViewTemplateRef;
};

class BuildingSettings final : public Asset, public IIDKeeper {
public:
    IDBinding DialogID;
    /// Shown as it is written.
    std::string Name;
    int RequiredPlayerLevel = 0;
    /// From the ruin to the finished building, which needs no steps.
    std::vector<BuildingLevelSettings> LevelsSettings;
};

class BuildingsSettings final : public ModuleSettings {
public:
    std::vector<Ref<BuildingSettings>> BuildingsSettingsList;
    /// The same buildings again.
    OrderedMap<std::string, Ref<BuildingSettings>> BuildingsSettingsByID;

    /// Logs and gives null for an unknown ID.
    BuildingSettings* GetSettingsByID(const std::string& buildingID) const;
};

}  // namespace Fernhollow
