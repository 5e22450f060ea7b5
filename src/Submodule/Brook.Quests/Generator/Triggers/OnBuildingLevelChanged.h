#pragma once

#include <string>

#include "Engine/Object/Ref.h"
#include "Submodule/Brook.Quests/Generator/Triggers/IQuestGeneratorTrigger.h"

namespace Fernhollow {

/// What the quest board hears of the village, which lies above it.
class IBuildingUpgrades : public virtual Object {
public:
    /// After each upgrade step: the building's ID and the level that it then has.
    Event<const std::string&, int> OnUpgradeStep;
};

/// Fires at each upgrade step that leaves a building at a level, later steps within that level included.
class OnBuildingLevelChanged final : public IQuestGeneratorTrigger {
public:
    static constexpr int AnyLevel = -1;

    void Construct(IBuildingUpgrades& buildings) { _buildings = buildings; }
    void Init() override;
    void Dispose() override;

    /// An empty one matches any building.
    std::string BuildingID;
    int BuildingLevel = AnyLevel;

private:
    void HandleUpgradeStep(const std::string& buildingID, int level);

    Weak<IBuildingUpgrades> _buildings;
};

}  // namespace Fernhollow
