#pragma once

#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

namespace Fernhollow {

class GameResourcesManager;

/// True while the player has a certain amount of energy, or less.
class NotEnoughtEnergyCondition final : public ConditionBehaviour {
public:
    explicit NotEnoughtEnergyCondition(GameResourcesManager& resources) : _resources(resources) {}

    bool Check() const override;

private:
    GameResourcesManager& _resources;
};

class NotEnoughtEnergyConditionSettings final : public ConditionSettingsFor<NotEnoughtEnergyCondition> {
public:
    int EnergyAmount = 0;
};

}  // namespace Fernhollow
