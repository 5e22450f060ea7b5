/*
 * Feeds one section's rows to a recycled list and moves the list to rows with rewards waiting.
 * Show stores the rows, reloads the list and starts a delayed snap; the list calls back for the
 * count, heights and views, which come from a pool and return to it through FreeMessage. The snap
 * position only moves forward until the next Show, and a drag turns further snaps off until then.
 */
#include "Game/Collections/Window/CollectionSectionController.h"

#include "Architecture/Logger/Log.h"
#include "Architecture/Pooling/PoolsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Scrolling/ScrollView.h"

namespace Fernhollow {

namespace {

bool HasClaim(const CollectionData& row) {
    return std::ranges::any_of(
        row.Items, [](const auto& item) { return item->Status == CollectionsManager::ItemStatus::Discovered; });
}

}  // namespace

void CollectionSectionController::Construct(PoolsManager& poolsManager) {
    _poolsContainer = poolsManager;
}

void CollectionSectionController::Show(std::vector<CollectionData> collections, int snapDelay) {
    _collections = std::move(collections);
    // The rows must be stored by now, since the list asks this delegate for their count and sizes.
    _scroller->ReloadData(0, false);
    _scroller->ScrollRect().SetNormalizedPosition(Axis::Vertical, 1);
    _needSnap = true;
    _currentSnapIndex = 0;
    TrySnap(snapDelay);
}

void CollectionSectionController::Hide() {
    _pendingSnap.Stop();
    // Views are freed while _collections still tells how many rows to look through; after the
    // clear this loop would find none.
    for (int row = 0; row < CountOf(_collections); ++row) {
        if (auto* view = _scroller->GetCellViewAtDataIndex(row)) FreeMessage(*view);
    }
    _collections.clear();
    _scroller->ClearAll();
}

void CollectionSectionController::TrySnap(int snapDelay) {
    // One snap waits at a time: a newer request replaces it and starts the delay afresh.
    _pendingSnap.Stop();
    if (_needSnap) _pendingSnap = Snap(snapDelay);
}

int CollectionSectionController::GetNumberOfCells(const RecycleScroller&) {
    return CountOf(_collections);
}

float CollectionSectionController::GetCellViewSize(const RecycleScroller&, int dataIndex) {
    if (!HasIndex(_collections, dataIndex)) return 0;
    return _collectionViewTemplate->ContentHeight(CountOf(_collections[dataIndex].Items));
}

IRecycleScrollerCellView& CollectionSectionController::GetCellView(RecycleScroller&, int dataIndex, int) {
    CollectionView& view = *_collectionPool->Lock();
    view.GetObject().SetActive(true);
    view.Init(_collections.at(dataIndex));
    return view;
}

void CollectionSectionController::WhenWoken() {
    _collectionPool = _poolsContainer->GetOrCreatePool(_collectionViewTemplate);
    _scroller->SetDelegate(this);
    _scroller->scrollerDragged.Add(this, &CollectionSectionController::HandleScrollerDragged);
}

void CollectionSectionController::FreeMessage(IRecycleScrollerCellView& cellView) {
    auto* row = cellView.As<CollectionView>();
    if (!row) return Log::Error("cellView is not CollectionView");
    _scroller->RemoveActiveCell(*row);
    _collectionPool->Free(*row);
}

Task<> CollectionSectionController::Snap(int snapDelay) {
    // After a claim the request arrives before the cell has stored its new status, so the rows are
    // examined only after the wait.
    co_await Milliseconds(snapDelay);
    while (_currentSnapIndex < CountOf(_collections) && !HasClaim(_collections[_currentSnapIndex])) ++_currentSnapIndex;
    // With three rows and a claim only in the last, the index stops at 2; once that is claimed it
    // reaches 3 and snapping ends.
    if (_currentSnapIndex == CountOf(_collections)) {
        _needSnap = false;
        co_return;
    }
    _scroller->JumpToDataIndex(_currentSnapIndex, {.tweenType = TweenType::easeInOutExpo, .tweenTime = 0.5f});
}

DESCRIBE(CollectionSectionController) {
    type.Field("RecycleScroller", &CollectionSectionController::_scroller)
        .Field("CollectionViewTemplate", &CollectionSectionController::_collectionViewTemplate);
}

}  // namespace Fernhollow
