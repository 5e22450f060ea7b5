#pragma once

#include "General/Tutorials/Activities/TutorialActivityBehaviour.h"

namespace Fernhollow {

class EntityInstance;
class IMergeDragInput;
class MergeSelectionController;
class Timer;
class TutorialsManager;

/// Keeps the player at the selected generator while it is empty and recharging. Once a recharge step that refills it
/// has ended, or when it was not recharging to begin with, the lesson has lost its point and the chain is skipped.
class SpawnerCooldownActivity final : public TutorialActivityBehaviour {
public:
    SpawnerCooldownActivity(TutorialsManager& tutorials, MergeSelectionController& selection,
                            IMergeDragInput& dragInput)
        : _tutorials(tutorials), _selection(selection), _dragInput(dragInput) {}

private:
    void Start() override;
    void End() override;
    bool IsLost() const;
    bool IsRecharging() const;
    void HandleRechargeComplete();
    Task<> SkipUnlessRecharging();
    Task<> SkipWhenLost();
    void SkipChain();

    TutorialsManager& _tutorials;
    MergeSelectionController& _selection;
    IMergeDragInput& _dragInput;
    Ref<EntityInstance> _generator;
    Weak<Timer> _recharge;
    Task<> _lossWatch;
    Task<> _outcomeRead;
};

class SpawnerCooldownActivitySettings final : public ActivitySettingsFor<SpawnerCooldownActivity> {
public:
    bool SkipWithCompletion = false;
};

}  // namespace Fernhollow
