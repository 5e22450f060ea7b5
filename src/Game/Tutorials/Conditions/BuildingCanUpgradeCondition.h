#pragma once

#include "Architecture/IDUtils/IDBinding.h"
#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

namespace Fernhollow {

class BuildingsManager;
class IPlayerLevelProvider;

/// True while the player could pay for a building's next step. A finished building has none.
class BuildingCanUpgradeCondition final : public ConditionBehaviour {
public:
    BuildingCanUpgradeCondition(BuildingsManager& buildings, IPlayerLevelProvider& playerLevel)
        : _buildings(buildings), _playerLevel(playerLevel) {}

    bool Check() const override;

private:
    BuildingsManager& _buildings;
    IPlayerLevelProvider& _playerLevel;
};

class BuildingCanUpgradeConditionSettings final : public ConditionSettingsFor<BuildingCanUpgradeCondition> {
public:
    IDBinding BuildingID;
};

}  // namespace Fernhollow
