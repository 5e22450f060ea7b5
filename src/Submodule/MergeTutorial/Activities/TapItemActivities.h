#pragma once

#include "General/Tutorials/Targets/TutorialUITargetsManager.h"
#include "Submodule/MergeTutorial/Activities/BoardActivity.h"
#include "Submodule/MergeTutorial/FocusItem.h"

namespace Fernhollow {

/// The base of the activities that select an item for the player and wait for taps on it.
class TapItemActivity : public BoardActivity {
public:
    TapItemActivity(ITutorialViewController* overlay, BoardsManager& boards, MergeCoreManager& mergeCore,
                    MergeSelectionController& selection, MergeDragController& drag, TutorialUITargetsManager& targets)
        : BoardActivity(overlay, boards, mergeCore), _targets(targets), _selection(selection), _drag(drag) {}

protected:
    /// Completes at once without an item. The hole is on the item unless it is given a place of its own.
    void AskForTaps(Item* item, int count, SceneObject* hole = nullptr);

    TutorialUITargetsManager& _targets;

private:
    MergeSelectionController& _selection;
    MergeDragController& _drag;
};

/// Has the player tap a generator a number of times.
class ClickOnGeneratorActivity final : public TapItemActivity {
public:
    using TapItemActivity::TapItemActivity;

private:
    void Start() override;
};

class ClickOnGeneratorActivitySettings final
    : public ActivitySettingsFor<ClickOnGeneratorActivity, TutorialViewActivityTargetSettings> {
public:
    ItemSelect itemGenerator;
    int tapCount = 1;
};

/// Has the player tap the first store of energy.
class ClickOnEnergyContainerActivity final : public TapItemActivity {
public:
    using TapItemActivity::TapItemActivity;

private:
    void Start() override;
};

class ClickOnEnergyContainerActivitySettings final
    : public ActivitySettingsFor<ClickOnEnergyContainerActivity, TutorialViewActivitySettings> {};

/// Has the player collect the first piece of energy.
class TargetEnergyCollectActivity final : public TapItemActivity {
public:
    using TapItemActivity::TapItemActivity;

private:
    void Start() override;
};

class TargetEnergyCollectActivitySettings final
    : public ActivitySettingsFor<TargetEnergyCollectActivity, TutorialViewActivitySettings> {};

}  // namespace Fernhollow
