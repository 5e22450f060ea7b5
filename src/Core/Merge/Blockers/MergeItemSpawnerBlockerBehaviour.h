#pragma once

#include "Core/Merge/Generators/IMergeItemSpawner.h"
#include "Core/Merge/Items/MergeItemBehaviour.h"
#include "Engine/Object/OrderedSet.h"
#include "Subsystem/Localize/Term.h"
#include "Subsystem/Save/SaveObject.h"
#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

class AssetsManager;
class GlobalTimersManager;
class MergeSettings;
class ResourceQuestElement;

enum class MergeItemSpawnerBlockerStatus { Closed = 0, Opening = 1, Opened = 2 };

class MergeItemSpawnerBlockerSettings final : public EntitySettings {
public:
    /// The names of the timers on which some blocker is opening.
    static OrderedSet<std::string>& unlockingSpawners();

    Ref<EntityBehaviour> CreateBehaviour() override;

    /// The global timer that the wait runs on. Blockers that share one open one at a time.
    std::string blockByTimer;
    /// Seconds.
    float unlockDuration = 120;
    /// The action's title while it opens.
    std::string openTitle;
    /// The action's title while it is closed.
    std::string skipTitle;
    Term anotherOpeningTitle;
    /// What a skip costs at first.
    Ref<ResourceQuestElement> skipPrice;
};

class MergeItemSpawnerBlockerSave final : public SaveObject {
public:
    MergeItemSpawnerBlockerStatus status = MergeItemSpawnerBlockerStatus::Closed;
};

/// Keeps a generator locked until the player has started, and sat out or skipped, a wait.
class MergeItemSpawnerBlockerBehaviour final : public MergeItemBehaviour {
public:
    using Status = MergeItemSpawnerBlockerStatus;

    explicit MergeItemSpawnerBlockerBehaviour(MergeItemSpawnerBlockerSettings& blocker) : settings(blocker) {}
    void Construct(GlobalTimersManager& globalTimersManager, AssetsManager& assetsManager);

    const Type* SaveType() const override { return &TypeOf<MergeItemSpawnerBlockerSave>(); }
    void Init() override;
    void Dispose() override;
    Ref<SaveObject> Save() override;
    void Load(SaveObject& save) override;

    /// False while the timer is taken, and for a blocker that is not closed.
    bool TryStartUnlocking();
    /// Ends the wait now, if it runs. The caller has paid.
    void SkipUnlocking();
    /// Falls as the wait goes on.
    Ref<QuestElement> GetSkipPrice() const;

    /// Null unless it is opening.
    Timer* UnlockTimer() const { return _timer; }
    /// It is closed, and has to wait for another blocker to open.
    bool IsSomeOpening() const;

    const Ref<MergeItemSpawnerBlockerSettings> settings;
    Status status = Status::Closed;

    Event<MergeItemSpawnerBlockerBehaviour&> OnTimerStart;
    Event<MergeItemSpawnerBlockerBehaviour&> OnTimerComplete;
    /// Follows `OnTimerComplete` when the wait was cut short.
    Event<MergeItemSpawnerBlockerBehaviour&> OnTimerSkip;

private:
    void SetStatus(Status newStatus);
    void RefreshLock();
    void TakeTimer(Timer& timer);
    void ReleaseTimer();
    void HandleTimerComplete();
    void ResumeTimer();
    void SuspendTimer();

    Weak<GlobalTimersManager> _globalTimersManager;
    Weak<MergeSettings> _mergeSettings;
    /// On loan from the global timers, and the next blocker's afterwards: never to be disposed here.
    Ref<Timer> _timer;
};

}  // namespace Fernhollow
