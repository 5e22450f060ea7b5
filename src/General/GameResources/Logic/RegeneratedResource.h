#pragma once

#include "General/GameResources/Logic/AccumulatedResource.h"
#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

/// A resource that refills in real time up to a ceiling, also while the game is closed. Rewards may exceed the ceiling.
class RegeneratedResource final : public AccumulatedResource {
public:
    struct Save final : ResourceSave {
        int amount = 0;
        TimerSave cooldown = TimerSave::Empty();

        int Balance() const override { return amount; }
    };

    int maxGeneratedAmount = 100;
    /// Seconds for each step.
    float regenerationTime = 60;
    int regenerationCount = 1;
    /// There is one exactly while the balance is below the ceiling.
    Ref<Timer> timer;

    float fillProgress() const override { return ShareOf(maxGeneratedAmount); }
    Ref<ResourceSave> SaveTo() const override;
    void LoadFrom(const ResourceSave* save) override;
    void InvokeResourceChanged() override;

private:
    void RefreshTimer();
    void CreateTimer();
    void DropTimer();
    void HandleTimerElapsed();
};

}  // namespace Fernhollow
