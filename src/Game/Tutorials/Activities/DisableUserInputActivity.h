#pragma once

#include "Game/Tutorials/Activities/InputHold.h"
#include "General/Tutorials/Activities/TutorialActivityBehaviour.h"

namespace Fernhollow {

class MergeDragController;

/// Switches the player's input off while the step runs. Put it first: the activities after it open up their targets.
class DisableUserInputActivity final : public TutorialActivityBehaviour {
public:
    explicit DisableUserInputActivity(MergeDragController& drag) : _drag(drag) {}

private:
    void Start() override;
    void End() override;

    MergeDragController& _drag;
    InputHold _hold;
};

class DisableUserInputActivitySettings final : public ActivitySettingsFor<DisableUserInputActivity> {
public:
    bool DisableSelectables = true;
    bool DisableScrolls = true;
    /// Items that an activity singles out still take input.
    bool DisableMergeItems = true;
    /// Not even those do.
    bool DisableDragController = false;
};

}  // namespace Fernhollow
