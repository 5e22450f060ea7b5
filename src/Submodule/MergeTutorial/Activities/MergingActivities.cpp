#include "Submodule/MergeTutorial/Activities/MergingActivities.h"

#include <algorithm>

#include "Architecture/Logger/Log.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Engine/Reflection/Describe.h"
#include "General/Tutorials/Targets/TutorialUITargetsManager.h"
#include "Submodule/MergeView/Input/MergeDragController.h"

namespace Fernhollow {

void MergingActivity::LockBoard() {
    _locksBoard = true;
    _drag.Interactive = false;
}

void MergingActivity::Release() {
    BoardActivity::Release();
    if (std::exchange(_locksBoard, false)) _drag.Interactive = true;
}

SceneObject* MergingActivity::FindHole() const {
    const UISingleTargetSettings* settings = GetSettings<TutorialViewActivityTargetSettings>()->SingleTarget();
    const IUITarget* target = settings && _overlay ? _targets.GetTarget(settings->Target) : nullptr;
    return target ? &target->GOTarget() : nullptr;
}

void MergeTwoItemActivity::Start() {
    const auto settings = GetSettings<MergeTwoItemActivitySettings>();
    Item* first = Find(settings->firstItem);
    Item* second = Find(settings->secondItem, first);
    if (!first || !second || !_overlay) return InvokeComplete();

    Hold(*first);
    Hold(*second);
    LockBoard();
    _overlay->Show(*this, ViewOf(*first), &ViewOf(*second));
}

void BrookMergeItemsActivity::Start() {
    SceneObject* hole = FindHole();
    if (!hole) return Fail("Cant find target in ");
    const auto settings = GetSettings<BrookMergeItemsActivitySettings>();
    Item* first = Find(settings->item1);
    Item* second = Find(settings->item2);
    if (!first || !second) {
        Log::Error(first ? "Item 2 not found" : "Item 1 not found");
        return InvokeComplete();
    }

    Hold(*first, !settings->item1.disableDrag);
    Hold(*second, !settings->item2.disableDrag);
    LockBoard();
    _overlay->ShowStaticAndDynamicTargets(*this, *hole, ViewOf(*first), &ViewOf(*second));
}

void MergeItemsActivity::Start() {
    SceneObject* hole = FindHole();
    if (!hole) return Fail("Cant find target in ");
    const auto settings = GetSettings<MergeItemsActivitySettings>();
    std::vector<Item*> items = settings->item.FindAllItems(_mergeCore);
    if (items.size() < 2) {
        Log::Error("Items not found {0}", static_cast<int>(items.size()));
        return InvokeComplete();
    }

    if (settings->ReverseItemOrder) std::ranges::reverse(items);
    for (Item* item : items) Hold(*item);
    LockBoard();
    _overlay->ShowStaticAndDynamicTargets(*this, *hole, ViewOf(*items[0]), &ViewOf(*items[1]));
}

void MergeItemsActivity::HandleItemLost() {
    // Both halves of a merge are found lost together, so a single item that is left has no partner.
    if (_items.size() < 2) return ReleaseAndComplete();
    _overlay->RetargetDynamicTargets(&ViewOf(*_items[0]), &ViewOf(*_items[1]));
}

DESCRIBE(MergeTwoItemActivity) {}
DESCRIBE(MergeTwoItemActivitySettings) {
    type.Field("firstItem", &MergeTwoItemActivitySettings::firstItem)
        .Field("secondItem", &MergeTwoItemActivitySettings::secondItem);
}

DESCRIBE(BrookMergeItemsActivity) {}
DESCRIBE(BrookMergeItemsActivitySettings) {
    type.Field("item1", &BrookMergeItemsActivitySettings::item1)
        .Field("item2", &BrookMergeItemsActivitySettings::item2);
}

DESCRIBE(MergeItemsActivity) {}
DESCRIBE(MergeItemsActivitySettings) {
    type.Field("item", &MergeItemsActivitySettings::item)
        .Field("ReverseItemOrder", &MergeItemsActivitySettings::ReverseItemOrder);
}

}  // namespace Fernhollow
