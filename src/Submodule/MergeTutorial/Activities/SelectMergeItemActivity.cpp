/*
 * Looks up the configured item once, at the start, and selects its cell without making it the
 * drag's active item, which is what FocusItem adds to the same selection.
 */
#include "Submodule/MergeTutorial/Activities/SelectMergeItemActivity.h"

#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/MergeCoreManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void SelectMergeItemActivity::Start() {
    const auto* item = GetSettings<SelectMergeItemActivitySettings>()->itemSelect.FindItem(_boards, _mergeCore);
    if (!item) return InvokeComplete();
    SelectCellOf(*item, _selection, _drag);
}

DESCRIBE(SelectMergeItemActivity) {}
DESCRIBE(SelectMergeItemActivitySettings) {
    type.Field("itemSelect", &SelectMergeItemActivitySettings::itemSelect);
}

}  // namespace Fernhollow
