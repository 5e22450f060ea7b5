/*
 * Points the tutorial overlay at one board item, found by a configured selection or as the first
 * claimable item with a given behaviour. When no item is found, the step completes at once instead
 * of waiting for something that is not there. Two of the steps only show the overlay, while the
 * other two also hold the item and complete on taps or on selection.
 */
#include "Submodule/MergeTutorial/Activities/PointAtItemActivities.h"

#include "Core/Merge/Blockers/MergeItemSpawnerBlockerBehaviour.h"
#include "Core/Merge/Items/MergeItemCollectableBehaviour.h"
#include "Core/Merge/Selection/MergeScreenModel.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/MergeTutorial/ClaimableItems.h"

namespace Fernhollow {

void TargetMergeItemActivity::Start() {
    const Item* item = Find(GetSettings<TargetMergeItemActivitySettings>()->Item);
    if (!item) return InvokeComplete();
    // The item is not held, so its loss does not end this step.
    _overlay->Show(*this, ViewOf(*item));
}

void TargetCollectableItemActivity::Start() {
    const Item* item = FindClaimableWith<MergeItemCollectableBehaviour>(_mergeCore);
    if (!item) return InvokeComplete();
    _overlay->Show(*this, ViewOf(*item));
}

void TargetBlockerItemActivity::Construct(MergeScreenModel& screenModel) {
    _screenModel = screenModel;
}

void TargetBlockerItemActivity::Start() {
    Item* item = FindClaimableWith<MergeItemSpawnerBlockerBehaviour>(_mergeCore);
    if (!item) return InvokeComplete();
    // The match is by model ID, so selecting another item of the same model completes the step
    // too.
    CompleteOnSelection(*item, *_screenModel);
    Hold(*item);
    _overlay->Show(*this, ViewOf(*item));
}

void ClickOnMergeItemActivity::Construct(MergeScreenModel& screenModel) {
    _screenModel = screenModel;
}

void ClickOnMergeItemActivity::Start() {
    const auto settings = GetSettings<ClickOnMergeItemActivitySettings>();
    Item* item = Find(settings->itemSelect);
    if (!item) return InvokeComplete();
    // A tapCount of 0 or less means that selection ends the step; the default of 1 ends it on the
    // first tap.
    if (settings->tapCount > 0) {
        CompleteAfterTaps(*item, settings->tapCount);
    } else {
        CompleteOnSelection(*item, *_screenModel);
    }
    // Holding keeps the item responsive while the board takes no input, and has the click handler
    // removed on release.
    Hold(*item);
    _overlay->Show(*this, ViewOf(*item));
}

DESCRIBE(TargetMergeItemActivity) {}
DESCRIBE(TargetMergeItemActivitySettings) {
    type.Field("Item", &TargetMergeItemActivitySettings::Item);
}

DESCRIBE(TargetCollectableItemActivity) {}
DESCRIBE(TargetCollectableActivitySettings) {}
DESCRIBE(TargetBlockerItemActivity) {}
DESCRIBE(TargetBlockerItemActivitySettings) {}

DESCRIBE(ClickOnMergeItemActivity) {}
DESCRIBE(ClickOnMergeItemActivitySettings) {
    type.Field("itemSelect", &ClickOnMergeItemActivitySettings::itemSelect)
        .Field("tapCount", &ClickOnMergeItemActivitySettings::tapCount);
}

}  // namespace Fernhollow
