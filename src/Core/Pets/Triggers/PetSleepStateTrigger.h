/*
 * Ranks sleep at 3, above the magical trigger's 2, so a pet that is asleep and also has magic to
 * show is shown asleep.
 */
#pragma once

#include "Core/Pets/Triggers/PetStateTrigger.h"

namespace Fernhollow {

class PetsSleepStateManager;

/// Shows the pet asleep, and then waking up.
class PetSleepStateTrigger final : public PetStateTrigger {
public:
    explicit PetSleepStateTrigger(PetsSleepStateManager& sleepManager) : _petsSleepManager(sleepManager) {}

    int Priority() const override { return 3; }
    std::optional<PetStates> GetState() override;

private:
    void Subscribe() override;
    void Unsubscribe() override;

    PetsSleepStateManager& _petsSleepManager;
};

}  // namespace Fernhollow
