/*
 * Refills a balance with a repeating timer that exists only while the balance is below the
 * ceiling. Balance notifications lead to `RefreshTimer`, which creates or drops the timer, and
 * each elapse adds to the balance and so comes back to the same check. Loading restores a saved
 * timer first, so that a wait already begun goes on.
 */
#include "General/GameResources/Logic/RegeneratedResource.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {
namespace {

constexpr int Endless = -1;

/// Any other saved timer would never refill anything.
bool KeepsRunning(const TimerSave& save) {
    return save.state != TimerState::Paused && save.phase != TimerPhase::Completed && save.durationTicks > 0 &&
           save.loops < 0;
}

}  // namespace

Ref<ResourceSave> RegeneratedResource::SaveTo() const {
    const auto save = New<Save>();
    save->amount = _amount;
    // Without a timer the record keeps its empty cooldown.
    if (timer) save->cooldown = timer->Save();
    return save;
}

void RegeneratedResource::LoadFrom(const ResourceSave* save) {
    DropTimer();
    const Save* own = save ? save->As<Save>() : nullptr;
    // The timer has to be in place before the refresh below, which would otherwise start a new one
    // with a full wait.
    if (own && KeepsRunning(own->cooldown)) {
        CreateTimer();
        timer->Load(own->cooldown);
    }
    AccumulatedResource::LoadFrom(save);
    // Loading a balance of 0 changes nothing, and so has not notified.
    RefreshTimer();
}

void RegeneratedResource::InvokeResourceChanged() {
    RefreshTimer();
    OnResourceChanged();
}

void RegeneratedResource::RefreshTimer() {
    if (_amount >= maxGeneratedAmount) return DropTimer();
    // A running timer is left alone, so spending or receiving some of the resource does not
    // restart the current wait.
    if (timer) return;
    CreateTimer();
    timer->Init(regenerationTime, Endless, /*start=*/true, /*multiElapse=*/true);
}

void RegeneratedResource::CreateTimer() {
    // This only creates and subscribes; the caller has to follow with `Init` or `Load`.
    timer = New<Timer>();
    timer->OnElapsed.Add(this, &RegeneratedResource::HandleTimerElapsed);
}

void RegeneratedResource::DropTimer() {
    if (timer) timer->Dispose();
    timer = nullptr;
}

void RegeneratedResource::HandleTimerElapsed() {
    if (_amount >= maxGeneratedAmount) return;
    Add(regenerationCount);
    // With a ceiling of 100, a balance of 95 and a count of 15, `Add` gives 110 and this brings it
    // back to 100. A reward that already lifted the balance to 120 is kept by the early return
    // above.
    if (_amount > maxGeneratedAmount) SetAmount(maxGeneratedAmount);
}

DESCRIBE(RegeneratedResource::Save, "Fernhollow.General.GameResources.RegeneratedResource+Save") {
    type.Field("amount", &RegeneratedResource::Save::amount).Field("cooldown", &RegeneratedResource::Save::cooldown);
}

DESCRIBE(RegeneratedResource) {
    type.Field("maxGeneratedAmount", &RegeneratedResource::maxGeneratedAmount)
        .Field("regenerationTime", &RegeneratedResource::regenerationTime)
        .Field("regenerationCount", &RegeneratedResource::regenerationCount);
}

}  // namespace Fernhollow
