/*
 * Keeps track of the board items that a tutorial step holds and ends the step on a loss, a number
 * of taps or a selection. Hold starts a watch that drops lost items frame by frame and then calls
 * HandleItemLost. The endings here meet in ReleaseAndComplete, which undoes holds and
 * subscriptions before it reports completion.
 */
#include "Submodule/MergeTutorial/Activities/BoardActivity.h"

#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/Selection/MergeScreenModel.h"
#include "Engine/Scene/SceneObject.h"
#include "General/Entities/EntityInstance.h"
#include "General/Entities/EntityModel.h"

namespace Fernhollow {

void BoardActivity::End() {
    TutorialViewActivity::End();
    Release();
}

void BoardActivity::Release() {
    _watch.Stop();
    // The exchange empties the list first, so a second Release finds no items to let go.
    for (const auto& item : std::exchange(_items, {})) LetGo(*item);
    if (_screen) _screen->OnChanged.RemoveAll(this);
}

void BoardActivity::LetGo(Item& item) {
    item.ForceInteractive = false;
    item.OnClick.RemoveAll(this);
}

void BoardActivity::ReleaseAndComplete() {
    Release();
    InvokeComplete();
}

SceneObject& BoardActivity::ViewOf(const Item& item) {
    return *item.entity->viewObject;
}

bool BoardActivity::IsLost(const Item& item) {
    // A missing cell is no loss while the item is being dragged.
    return item.IsGone() || item.InInventory || (!item.FindCell() && !item.IsDragging);
}

void BoardActivity::Hold(Item& item, bool force) {
    if (force) item.ForceInteractive = true;
    _items.emplace_back(item);
    if (!_watch.IsRunning()) _watch = WatchItems();
}

Task<> BoardActivity::WatchItems() {
    while (true) {
        co_await NextFrame();
        const auto lost = std::erase_if(_items, [this](const auto& item) {
            if (!IsLost(*item)) return false;
            LetGo(*item);
            return true;
        });
        if (lost > 0) HandleItemLost();
    }
}

void BoardActivity::CompleteAfterTaps(Item& item, int count) {
    _tapsLeft = count;
    // LetGo is what removes this handler, so the item must also be passed to Hold. With a count of
    // 3, the third tap brings _tapsLeft to 0 and completes.
    item.OnClick.Add(this, [this] {
        if (--_tapsLeft <= 0) ReleaseAndComplete();
    });
}

void BoardActivity::CompleteOnSelection(const Item& item, MergeScreenModel& screen) {
    _screen = screen;
    screen.OnChanged.Add(this, [this, id = item.entity->model->ID] {
        if (_screen->selectedItem && _screen->selectedItem->model->ID == id) ReleaseAndComplete();
    });
}

}  // namespace Fernhollow
