/*
 * Works out when the energy reaches its limit and whether it is below it now. Both answers read
 * the same regenerating resource; if the energy is of another kind, there is no time and the
 * condition fails.
 */
#include "Game/Notifications/EnergyRestoreNotification.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/System/Time/Clock.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/Logic/RegeneratedResource.h"
#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

namespace {

const RegeneratedResource* EnergyOf(const GameResourcesManager& resources) {
    return Cast<RegeneratedResource>(resources.GetResource(GameResourceType::Energy));
}

}  // namespace

std::optional<DateTime> EnergyRestoreNotification::CalculateTime() const {
    const RegeneratedResource* energy = EnergyOf(_gameResourcesManager);
    if (!energy || !energy->timer) return std::nullopt;

    // At least 1, to keep the division below from dividing by zero.
    const int perStep = std::max(energy->regenerationCount, 1);
    // Rounds up to whole steps: with a limit of 100, an amount of 93 and 5 per step, (7 + 4) / 5
    // gives 2. At 120 seconds a step, that is 240 seconds from the timer's start.
    const int steps = (energy->maxGeneratedAmount - energy->Amount() + perStep - 1) / perStep;
    const float seconds = energy->regenerationTime * static_cast<float>(steps);
    const DateTime full = seconds > 0 ? energy->timer->StartTime().AddSeconds(seconds) : energy->timer->EndTime();
    return full + Clock::LocalOffset();
}

bool EnergyRestoreCondition::CheckCondition() const {
    const RegeneratedResource* energy = EnergyOf(_gameResourcesManager);
    return energy && energy->Amount() < energy->maxGeneratedAmount;
}

DESCRIBE(EnergyRestoreNotification) {}
DESCRIBE(EnergyRestoreCondition) {}

}  // namespace Fernhollow
