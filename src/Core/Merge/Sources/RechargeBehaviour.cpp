/*
 * Refills a source's charges with timed steps. Init or a tap starts the active step if it may
 * start; when its timer completes, the step is credited, the index moves on, and CatchUp credits
 * those that would also have ended. Then the same timer restarts for the next step, or is dropped.
 * The methods share _step and cooldown, and a non-null cooldown keeps a second step from starting.
 */
#include "Core/Merge/Sources/RechargeBehaviour.h"

#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/MergeSettings.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

void RechargeBehaviour::Init() {
    _mergeSettings = _assetsManager->RequireModuleSettings<MergeSettings>();
    TryStartStep();
    Item().OnEnabled.Add(this, &RechargeBehaviour::ResumeTimer);
    Item().OnDisabled.Add(this, &RechargeBehaviour::SuspendTimer);
}

void RechargeBehaviour::Dispose() {
    Item().OnEnabled.Remove(this, &RechargeBehaviour::ResumeTimer);
    Item().OnDisabled.Remove(this, &RechargeBehaviour::SuspendTimer);
    DropTimer();
}

void RechargeBehaviour::ExecuteClick() {
    if (cooldown) return;
    // Only a finished sequence with zero charges gets past this line. The lock is then lifted
    // first, so that it can't hold back the source's rule for being empty.
    if (ActiveStep() || Charges() != 0) return TryStartStep();
    LockDestroying(false);
    HandleExhausted();
}

int RechargeBehaviour::GetSkipPrice() const {
    return ActiveStep() ? _mergeSettings->SkipPrice(cooldown, ActiveStep()->maxSkipPrice) : 0;
}

void RechargeBehaviour::SkipTimer() {
    if (!cooldown) return;
    // Set before the stop, so that a completion handler run by Stop already reports a skip.
    _skipped = true;
    cooldown->Stop(true);
}

const SpawnSequenceStep* RechargeBehaviour::StepAt(int index) const {
    return HasIndex(_steps, index) ? &_steps[index] : nullptr;
}

int RechargeBehaviour::StepAfter(int index) const {
    // Of three steps, index 2 leads back to 0 when renewable, and otherwise to 3, for which StepAt
    // gives null.
    return _renewable && !_steps.empty() ? (index + 1) % CountOf(_steps) : index + 1;
}

bool RechargeBehaviour::CanStart(const SpawnSequenceStep* step) const {
    if (!step) return false;
    // With a capacity of 10 and an amount of 3, a step may start at 7 charges but not at 8. A
    // startWhenZero step ignores the capacity.
    return step->startWhenZero ? Charges() <= 0 : Capacity() - step->addAmount >= Charges();
}

void RechargeBehaviour::TryStartStep() {
    if (cooldown || !CanStart(ActiveStep())) return;
    cooldown = New<Timer>(ActiveStep()->cooldown, 0, true, true);
    cooldown->OnComplete.Add(this, &RechargeBehaviour::HandleCooldownComplete);
    SaveOnChange(*cooldown);
    LockDestroying(true);
    _boardsManager->SetDirty();
    AnnounceStart();
}

void RechargeBehaviour::HandleCooldownComplete() {
    _boardsManager->SetDirty();
    CreditStep();
    // Detached while CatchUp reuses the timer, so that a step completed by its Tick does not enter
    // this handler again.
    cooldown->OnComplete.Remove(this, &RechargeBehaviour::HandleCooldownComplete);
    if (!CatchUp()) return StopRecharging();

    // The part of the running step that has passed already is not credited.
    cooldown->OnComplete.Add(this, &RechargeBehaviour::HandleCooldownComplete);
    cooldown->Start();
    AnnounceRestart();
}

void RechargeBehaviour::CreditStep() {
    // The amount is read before _step moves, because ActiveStep follows the index.
    Charges() = SaturatingAdd(Charges(), ActiveStep()->addAmount);
    _step = StepAfter(_step);
}

/// Credits every further step that would have ended by now. True when one is left to wait for.
bool RechargeBehaviour::CatchUp() {
    while (CanStart(ActiveStep())) {
        // Counts from the end of the step before, not from now. If 60-second steps follow one that
        // ended 150 seconds ago, two more are credited and the third is left to wait for, as long
        // as the charges let each start.
        cooldown->Init(cooldown->EndTime(), ActiveStep()->cooldown, 0, true, true);
        cooldown->Tick();
        if (!cooldown->IsComplete()) return true;
        CreditStep();
        AnnounceEnd(_skipped);
    }
    return false;
}

void RechargeBehaviour::StopRecharging() {
    cooldown->Dispose();
    LockDestroying(false);
    AnnounceEnd(_skipped);
    // Cleared last: during AnnounceEnd the timer can still be read, and TryStartStep would do
    // nothing.
    cooldown = nullptr;
}

void RechargeBehaviour::DropTimer() {
    if (cooldown) cooldown->Dispose();
    cooldown = nullptr;
}

std::optional<TimerSave> RechargeBehaviour::SaveTimer() const {
    if (!cooldown) return std::nullopt;
    return cooldown->Save();
}

void RechargeBehaviour::Restore(int step, const std::optional<TimerSave>& timer) {
    // The count itself is a valid index and means that the sequence is over. Of three steps, a
    // saved 5 becomes 3, and then 0 if renewable.
    _step = std::clamp(step, 0, CountOf(_steps));
    if (_renewable && !ActiveStep()) _step = 0;

    DropTimer();
    // Tests the saved index, not the clamped one, so a timer whose step is no longer in the
    // settings is not put on another step.
    if (timer && timer->phase != TimerPhase::Completed && HasIndex(_steps, step)) {
        cooldown = New<Timer>();
        cooldown->OnComplete.Add(this, &RechargeBehaviour::HandleCooldownComplete);
        cooldown->Load(*timer);
        SaveOnChange(*cooldown);
        cooldown->Suspend();
    }
    LockDestroying(cooldown != nullptr);
}

void RechargeBehaviour::ResumeTimer() {
    if (cooldown) cooldown->Resume();
}

void RechargeBehaviour::SuspendTimer() {
    if (cooldown) cooldown->Suspend();
}

DESCRIBE(SpawnSequenceStep) {
    using Self = SpawnSequenceStep;
    type.Field("cooldown", &Self::cooldown)
        .Field("startWhenZero", &Self::startWhenZero)
        .Field("addAmount", &Self::addAmount)
        .Field("maxSkipPrice", &Self::maxSkipPrice);
}

DESCRIBE(RechargeBehaviour) {
    type.Inject(&RechargeBehaviour::_assetsManager).Property("cooldown", &RechargeBehaviour::cooldown);
}

}  // namespace Fernhollow
