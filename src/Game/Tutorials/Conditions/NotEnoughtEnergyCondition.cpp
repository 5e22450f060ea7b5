/*
 * Reads the current energy on each check and compares it with the configured amount. The bound is
 * inclusive: with EnergyAmount at 5, a player with 5 passes and one with 6 does not.
 */
#include "Game/Tutorials/Conditions/NotEnoughtEnergyCondition.h"

#include "Engine/Reflection/Describe.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/Logic/GameResourceLogic.h"

namespace Fernhollow {

bool NotEnoughtEnergyCondition::Check() const {
    const auto settings = GetSettings<NotEnoughtEnergyConditionSettings>();
    return _resources.GetResource(GameResourceType::Energy)->Amount() <= settings->EnergyAmount;
}

DESCRIBE(NotEnoughtEnergyCondition) {}
DESCRIBE(NotEnoughtEnergyConditionSettings) {
    type.Field("EnergyAmount", &NotEnoughtEnergyConditionSettings::EnergyAmount);
}

}  // namespace Fernhollow
