#pragma once

#include <optional>
#include <vector>

#include "Core/Merge/Items/MergeItemBehaviour.h"
#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

class AssetsManager;
class MergeSettings;

/// One wait of a recharge.
struct SpawnSequenceStep {
    /// Seconds.
    float cooldown = 0;
    /// The step begins only when nothing is left, rather than as soon as its amount fits.
    bool startWhenZero = false;
    int addAmount = 0;
    /// Crystals, at the start of the step.
    int maxSkipPrice = 0;
};

/// Gives a generator or a dropper its charges back, a timed step after another, on the wall clock. While a step runs
/// the item is not destroyed for being empty. It belongs after the source in the model's settings, so that it sees the
/// charges after each tap.
class RechargeBehaviour : public MergeItemBehaviour, public IMergeItemClickHandler {
public:
    void Init() override;
    void Dispose() override;
    void ExecuteClick() override;

    /// The step that runs or comes next; null once a sequence that does not renew is over.
    const SpawnSequenceStep* ActiveStep() const { return StepAt(_step); }
    /// In crystals; 0 when no step runs.
    int GetSkipPrice() const;
    /// Ends the running step now, if there is one. The caller has paid.
    void SkipTimer();

    /// The timer of the running step, or null.
    Ref<Timer> cooldown;

protected:
    /// The steps belong to the item's settings.
    RechargeBehaviour(const std::vector<SpawnSequenceStep>& steps, bool renewable)
        : _steps(steps), _renewable(renewable) {}

    virtual int& Charges() const = 0;
    virtual int Capacity() const = 0;
    virtual void LockDestroying(bool locked) = 0;
    /// Applies the source's rule for when nothing is left.
    virtual void HandleExhausted() = 0;

    virtual void AnnounceStart() = 0;
    /// A step follows another without a break.
    virtual void AnnounceRestart() {}
    virtual void AnnounceEnd(bool skipped) = 0;

    int Step() const { return _step; }
    const SpawnSequenceStep* StepAt(int index) const;
    int StepAfter(int index) const;
    bool CanStart(const SpawnSequenceStep* step) const;

    std::optional<TimerSave> SaveTimer() const;
    /// The timer stays suspended until the item is enabled, and then catches up.
    void Restore(int step, const std::optional<TimerSave>& timer);

private:
    friend Description<RechargeBehaviour>;

    void TryStartStep();
    void HandleCooldownComplete();
    void CreditStep();
    bool CatchUp();
    void StopRecharging();
    void DropTimer();
    void ResumeTimer();
    void SuspendTimer();

    const std::vector<SpawnSequenceStep>& _steps;
    const bool _renewable;
    Weak<AssetsManager> _assetsManager;
    Weak<MergeSettings> _mergeSettings;
    int _step = 0;
    /// Stays set once the player has skipped; only analytics tell the two endings apart.
    bool _skipped = false;
};

}  // namespace Fernhollow
