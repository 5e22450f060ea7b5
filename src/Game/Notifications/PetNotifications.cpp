/*
 * Works out when a pet will next need the player. Both demand classes go through SecondsUntilLow,
 * so the condition holds in just those cases where the notification has a time. PetDemand::Never
 * stands for no time at all until FromNow turns it into nullopt.
 */
#include "Game/Notifications/PetNotifications.h"

#include "Core/Pets/Model/Pet.h"
#include "Core/Pets/Model/PetDemand.h"
#include "Core/Pets/PetsManager.h"
#include "Core/Pets/States/PetsMagicalStateManager.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Reflection/WholeNumber.h"
#include "Engine/System/Time/Clock.h"
#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

namespace {

std::vector<Ref<Pet>> PetsMeant(const PetsManager& manager, const std::string& argument) {
    if (argument.empty()) return manager.Pets();
    // Text that is no number becomes -1 and so selects no pet. With three pets, "1" selects the
    // second and "3" none.
    const int index = TryParseInt(argument).value_or(-1);
    if (!HasIndex(manager.Pets(), index)) return {};
    return {manager.Pets()[index]};
}

// Takes the least time for a demand to reach level 0: with 300 and 120 seconds left it gives 120.
// Pets ready to evolve are passed over, and with nothing to count the result stays Never.
float SecondsUntilLow(const PetsManager& manager, const std::string& argument) {
    float soonest = PetDemand::Never;
    for (const auto& pet : PetsMeant(manager, argument)) {
        if (pet->IsReadyToEvolute()) continue;
        for (const auto& demand : pet->Demands()) soonest = std::min(soonest, demand->TimeToLevel(0));
    }
    return soonest;
}

std::optional<DateTime> FromNow(float seconds) {
    if (seconds >= PetDemand::Never) return std::nullopt;
    return Clock::LocalNow().AddSeconds(seconds);
}

}  // namespace

std::optional<DateTime> PetDemandLowNotification::CalculateTime() const {
    return FromNow(SecondsUntilLow(_petsManager, argument));
}

bool PetDemandLowCondition::CheckCondition() const {
    return SecondsUntilLow(_petsManager, argument) < PetDemand::Never;
}

std::optional<DateTime> PetMagicalStateNotification::CalculateTime() const {
    // Without timers this stays Never, and no time is given.
    float soonest = PetDemand::Never;
    for (const auto& timer : _petsMagicalStateManager.Timers()) soonest = std::min(soonest, timer->Remains());
    return FromNow(soonest);
}

DESCRIBE(PetDemandLowNotification) {}
DESCRIBE(PetDemandLowCondition) {}
DESCRIBE(PetMagicalStateNotification) {}

}  // namespace Fernhollow
