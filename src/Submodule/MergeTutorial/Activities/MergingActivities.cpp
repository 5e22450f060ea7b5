/*
 * Runs three tutorial steps in which the player merges items while the rest of the board is
 * locked. Each Start looks up its items, ends the step early when something is missing, and
 * otherwise holds them, locks the board and shows the overlay. From then on the frame watch of
 * BoardActivity drives the step: a lost item leads to HandleItemLost, which either lets the step
 * go on or releases the board and completes it.
 */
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
    // Release can run twice, or in a step that ended before LockBoard. The exchanged flag turns
    // input back on once, and not at all if this step never turned it off.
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
    // Excluding the first item keeps two equal selections from finding the same item twice.
    Item* second = Find(settings->secondItem, first);
    if (!first || !second || !_overlay) return InvokeComplete();

    _first = *first;
    Hold(*first);
    Hold(*second);
    LockBoard();
    _overlay->Show(*this, ViewOf(*first), &ViewOf(*second));
}

void MergeTwoItemActivity::HandleItemLost() {
    // The weak pointer is empty once the first item is destroyed, so it is tested before IsLost
    // dereferences it.
    if (!_first || IsLost(*_first)) return ReleaseAndComplete();
    if (HasPartner(*_first)) return;
    // The board takes no input but for the first item, so the player would be stuck for good.
    Log::Warning("Nothing is left on the board to merge with the first item in " + _stepName);
    ReleaseAndComplete();
}

bool MergeTwoItemActivity::HasPartner(const Item& item) const {
    // Entities are compared by identity first, so that the item does not count as its own partner.
    return std::ranges::any_of(_mergeCore.AvailableItems, [&](const auto& entity) {
        return entity.Get() != item.entity.Get() && entity->model->ID == item.entity->model->ID;
    });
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

    // With disableDrag set, the item is still watched for loss but is not forced interactive, so
    // it takes no input from the locked board. The default HandleItemLost applies here: losing
    // either item completes the step.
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
    _startedEven = items.size() % 2 == 0;
    for (Item* item : items) Hold(*item);
    LockBoard();
    _overlay->ShowStaticAndDynamicTargets(*this, *hole, ViewOf(*items[0]), &ViewOf(*items[1]));
}

void MergeItemsActivity::HandleItemLost() {
    // Lost items are already erased and the rest keep their order, so the front two are the next
    // pair. Merging pair by pair, 5 held items go to 3, then 1, and complete there; 4 go to 2,
    // then 0.
    if (_items.size() >= 2) return _overlay->RetargetDynamicTargets(&ViewOf(*_items[0]), &ViewOf(*_items[1]));
    // An odd count ends with one item that has no partner, an even one with none. When the last item of an odd count
    // is sold too, waiting on would leave the board without input for good.
    if (_items.empty() || !_startedEven) ReleaseAndComplete();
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
