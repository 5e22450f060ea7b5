/*
 * Locks a spawner until a named global timer ends or is skipped. The status goes from Closed
 * through Opening to Opened. TakeTimer and ReleaseTimer bracket the Opening stage, and the timer's
 * name stays in a set shared by all blockers for that time. The timer is suspended and resumed
 * along with its item.
 */
#include "Core/Merge/Blockers/MergeItemSpawnerBlockerBehaviour.h"

#include "Architecture/Logger/Log.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/MergeSettings.h"
#include "Engine/Object/PerRun.h"
#include "Engine/Reflection/Describe.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Timers/GlobalTimersManager.h"

namespace Fernhollow {

OrderedSet<std::string>& MergeItemSpawnerBlockerSettings::unlockingSpawners() {
    // The local type sets this apart from any other string set asked of PerRun. Nothing depends on
    // the settings object, so blockers with different settings share it.
    struct UnlockingNames : OrderedSet<std::string> {};
    return PerRun<UnlockingNames>();
}

Ref<EntityBehaviour> MergeItemSpawnerBlockerSettings::CreateBehaviour() {
    return New<MergeItemSpawnerBlockerBehaviour>(*this);
}

void MergeItemSpawnerBlockerBehaviour::Construct(GlobalTimersManager& globalTimersManager,
                                                 AssetsManager& assetsManager) {
    _globalTimersManager = globalTimersManager;
    _mergeSettings = assetsManager.RequireModuleSettings<MergeSettings>();
}

void MergeItemSpawnerBlockerBehaviour::Init() {
    // Applies the current status to the spawner without marking the boards dirty.
    RefreshLock();
    Item().OnEnabled.Add(this, &MergeItemSpawnerBlockerBehaviour::ResumeTimer);
    Item().OnDisabled.Add(this, &MergeItemSpawnerBlockerBehaviour::SuspendTimer);
}

void MergeItemSpawnerBlockerBehaviour::Dispose() {
    Item().OnEnabled.Remove(this, &MergeItemSpawnerBlockerBehaviour::ResumeTimer);
    Item().OnDisabled.Remove(this, &MergeItemSpawnerBlockerBehaviour::SuspendTimer);

    // Kept aside because ReleaseTimer clears the field. Releasing first also means that the stop
    // below no longer reaches HandleTimerComplete.
    Timer* timer = _timer;
    ReleaseTimer();
    // An item that is only unloaded comes back from its save, and carries on with the timer.
    if (timer && Item().IsGone() && Item().DestroyReason != ItemsManager::UnloadReason) timer->Stop(false);
}

Ref<SaveObject> MergeItemSpawnerBlockerBehaviour::Save() {
    const auto save = New<MergeItemSpawnerBlockerSave>();
    save->status = status;
    return save;
}

void MergeItemSpawnerBlockerBehaviour::Load(SaveObject& save) {
    // A saved value outside the enum is brought to the nearer of Closed and Opened.
    SetStatus(std::clamp(save.As<MergeItemSpawnerBlockerSave>()->status, Status::Closed, Status::Opened));
    if (status != Status::Opening) return;

    // A global timer is removed when it ends, which it may have done before the board was loaded.
    Timer* timer = _globalTimersManager->GetTimer(settings->blockByTimer, false);
    // A missing or finished timer means that the wait is over. No timer has been taken yet, so the
    // release inside does nothing.
    if (!timer || timer->IsComplete()) return HandleTimerComplete();
    TakeTimer(*timer);
    // It waits here until the item is enabled and ResumeTimer runs.
    SuspendTimer();
}

// All checks come before the first change, so a refusal leaves the status, the set and the lock as
// they were. Two blockers that name the same timer cannot run at once.
bool MergeItemSpawnerBlockerBehaviour::TryStartUnlocking() {
    if (settings->unlockingSpawners().Contains(settings->blockByTimer)) {
        Log::Warning("Can't start unlocking of '{0}' because one object already unlocking", entity->model->AssetName);
        return false;
    }
    if (status != Status::Closed) return false;
    Timer* timer = _globalTimersManager->GetTimer(settings->blockByTimer, true);
    if (!timer) {
        Log::Error("The blocker of '{0}' names no timer", entity->model->AssetName);
        return false;
    }
    SetStatus(Status::Opening);
    TakeTimer(*timer);
    // The completion handler is already in place, so an end of the timer from here on is heard.
    timer->Init(settings->unlockDuration, 0, true, true);
    OnTimerStart(*this);
    return true;
}

// Takes no payment itself; MergeItemSpawnerBlockerAction does that beforehand. Without a held
// timer it does nothing.
void MergeItemSpawnerBlockerBehaviour::SkipUnlocking() {
    if (!_timer) return;
    _timer->Stop(true);
    OnTimerSkip(*this);
}

Ref<QuestElement> MergeItemSpawnerBlockerBehaviour::GetSkipPrice() const {
    return _mergeSettings->SkipPrice(_timer, *settings->skipPrice);
}

bool MergeItemSpawnerBlockerBehaviour::IsSomeOpening() const {
    // The set is not searched for this blocker's own timer: while one that names "A" is opening, a
    // closed one that names "B" also answers true. A blocker that is itself opening answers false.
    return status == Status::Closed && !settings->unlockingSpawners().empty();
}

void MergeItemSpawnerBlockerBehaviour::SetStatus(Status newStatus) {
    status = newStatus;
    RefreshLock();
    _boardsManager->SetDirty();
}

void MergeItemSpawnerBlockerBehaviour::RefreshLock() {
    // An item without a spawner has nothing to lock.
    if (auto* spawner = entity->GetBaseBehaviour<IMergeItemSpawner>()) spawner->LockSpawn = status != Status::Opened;
}

// Its three steps are undone in ReleaseTimer, so a step added to one needs its counterpart in the
// other.
void MergeItemSpawnerBlockerBehaviour::TakeTimer(Timer& timer) {
    settings->unlockingSpawners().Add(settings->blockByTimer);
    _timer = timer;
    _timer->OnComplete.Add(this, &MergeItemSpawnerBlockerBehaviour::HandleTimerComplete);
}

void MergeItemSpawnerBlockerBehaviour::ReleaseTimer() {
    // Allows a release when no timer is held, as happens when Load finds the wait already over.
    if (!_timer) return;
    settings->unlockingSpawners().Remove(settings->blockByTimer);
    _timer->OnComplete.Remove(this, &MergeItemSpawnerBlockerBehaviour::HandleTimerComplete);
    _timer = nullptr;
}

void MergeItemSpawnerBlockerBehaviour::HandleTimerComplete() {
    ReleaseTimer();
    // Set directly, because SetStatus would refresh the lock before the event. The name has left
    // the set by now, so listeners no longer find this blocker among those opening.
    status = Status::Opened;
    _boardsManager->SetDirty();
    // Those who hear of the opening still find the generator locked; it may spawn once they have been told.
    OnTimerComplete(*this);
    RefreshLock();
}

void MergeItemSpawnerBlockerBehaviour::ResumeTimer() {
    if (!_timer) return;
    // The timer has a save of its own. If the game died between the two, it may be stopped and would never end.
    _timer->Unpause();
    // Undoes the Suspend made by Load or SuspendTimer.
    _timer->Resume();
}

void MergeItemSpawnerBlockerBehaviour::SuspendTimer() {
    if (_timer) _timer->Suspend();
}

// Load clamps between Closed and Opened, so these have to stay the lowest and highest values.
DESCRIBE(MergeItemSpawnerBlockerStatus) {
    using enum MergeItemSpawnerBlockerStatus;
    type.Value("Closed", Closed).Value("Opening", Opening).Value("Opened", Opened);
}

DESCRIBE(MergeItemSpawnerBlockerSettings) {
    using Self = MergeItemSpawnerBlockerSettings;
    // blockByTimer serves both to fetch the global timer and as the entry in the shared set.
    type.Field("blockByTimer", &Self::blockByTimer)
        .Field("unlockDuration", &Self::unlockDuration)
        .Field("openTitle", &Self::openTitle)
        .Field("skipTitle", &Self::skipTitle)
        .Field("anotherOpeningTitle", &Self::anotherOpeningTitle)
        .Field("skipPrice", &Self::skipPrice);
}

DESCRIBE(MergeItemSpawnerBlockerSave, "Fernhollow.Core.Merge.MergeItemSpawnerBlockerSave") {
    // Only the status is kept; the time left belongs to the timer's own save.
    type.Field("status", &MergeItemSpawnerBlockerSave::status);
}

DESCRIBE(MergeItemSpawnerBlockerBehaviour) {}

}  // namespace Fernhollow
