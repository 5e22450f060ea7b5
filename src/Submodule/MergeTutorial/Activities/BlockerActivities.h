#pragma once

#include "General/Tutorials/Activities/TutorialActivityBehaviour.h"
#include "Submodule/MergeView/Hints/MergeTipController.h"
#include "Submodule/MergeView/Input/MergeDragController.h"

namespace Fernhollow {

/// While the step runs, only the items that other activities single out take input.
class ItemBlockerActivity final : public TutorialActivityBehaviour {
public:
    explicit ItemBlockerActivity(MergeDragController& drag) : _drag(drag) {}

private:
    void Start() override { _drag.Interactive = false; }
    void End() override { _drag.Interactive = true; }

    MergeDragController& _drag;
};

class ItemBlockerActivitySettings final : public ActivitySettingsFor<ItemBlockerActivity> {};

/// Keeps the board's own merge hints from competing with the step.
class MergeTipBlockerActivity final : public TutorialActivityBehaviour {
public:
    explicit MergeTipBlockerActivity(MergeTipController& tips) : _tips(tips) {}

private:
    void Start() override { _tips.Enabled = false; }
    void End() override { _tips.Enabled = true; }

    MergeTipController& _tips;
};

class MergeTipBlockerActivitySettings final : public ActivitySettingsFor<MergeTipBlockerActivity> {};

}  // namespace Fernhollow
