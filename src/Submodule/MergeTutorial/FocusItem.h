#pragma once

#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Submodule/MergeView/Input/MergeDragController.h"
#include "Submodule/MergeView/Input/MergeSelectionController.h"

namespace Fernhollow {

/// Selects the item's cell, as a tap would.
void SelectCellOf(const MergeItemBaseBehaviour& item, MergeSelectionController& selection, MergeDragController& drag);
/// The same, so that the very next tap uses the item.
void FocusItem(const MergeItemBaseBehaviour& item, MergeSelectionController& selection, MergeDragController& drag);

}  // namespace Fernhollow
