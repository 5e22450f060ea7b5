#pragma once

#include "General/Tutorials/Activities/TutorialActivityBehaviour.h"

namespace Fernhollow {

class EntityInstance;
class IMergeDragInput;
class MergeSelectionController;
class TutorialsManager;

/// Keeps the player at the selected generator while it is empty and recharging. Once it is not, or has left the board,
/// the lesson has lost its point and the chain is skipped.
class SpawnerCooldownActivity final : public TutorialActivityBehaviour {
public:
    SpawnerCooldownActivity(TutorialsManager& tutorials, MergeSelectionController& selection,
                            IMergeDragInput& dragInput)
        : _tutorials(tutorials), _selection(selection), _dragInput(dragInput) {}

private:
    void Start() override;
    void End() override;
    bool IsRecharging() const;
    Task<> AwaitRecharge();
    void SkipChain();

    TutorialsManager& _tutorials;
    MergeSelectionController& _selection;
    IMergeDragInput& _dragInput;
    Ref<EntityInstance> _generator;
    Task<> _wait;
};

class SpawnerCooldownActivitySettings final : public ActivitySettingsFor<SpawnerCooldownActivity> {
public:
    bool SkipWithCompletion = false;
};

}  // namespace Fernhollow
