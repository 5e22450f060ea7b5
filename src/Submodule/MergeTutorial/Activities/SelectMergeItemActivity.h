#pragma once

#include "General/Tutorials/Activities/TutorialActivityBehaviour.h"
#include "Submodule/MergeTutorial/FocusItem.h"
#include "Submodule/MergeTutorial/ItemSelect.h"

namespace Fernhollow {

/// Selects an item for the player. When there is none it reports, which frees the step.
class SelectMergeItemActivity final : public TutorialActivityBehaviour {
public:
    SelectMergeItemActivity(MergeSelectionController& selection, MergeDragController& drag, BoardsManager& boards,
                            MergeCoreManager& mergeCore)
        : _selection(selection), _drag(drag), _boards(boards), _mergeCore(mergeCore) {}

private:
    void Start() override;

    MergeSelectionController& _selection;
    MergeDragController& _drag;
    BoardsManager& _boards;
    MergeCoreManager& _mergeCore;
};

class SelectMergeItemActivitySettings final : public ActivitySettingsFor<SelectMergeItemActivity> {
public:
    ItemSelect itemSelect;
};

}  // namespace Fernhollow
