/*
 * Describes to reflection the tables that link pet states to their animations and to ranges of
 * demand levels; it holds no logic of its own.
 */
#include "Core/Pets/Settings/PetStateSettings.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(PetAnimationStateSettings) {
    type.Field("States", &PetAnimationStateSettings::States);
}

DESCRIBE(StateByDemandLevel) {
    type.Field("State", &StateByDemandLevel::State).Field("DemadLevel", &StateByDemandLevel::DemadLevel);
}

DESCRIBE(PetDemandStateTriggerSettings) {
    type.Field("States", &PetDemandStateTriggerSettings::States);
}

}  // namespace Fernhollow
