/*
 * Runs a paged carousel as the delegate of a scroller, which asks it for the number of cells,
 * their length and their views. Pages come from a pool and are kept in a map by data index until
 * they are freed. The pool and the models have to be set before a reload makes the scroller ask
 * for pages. The current index decides which pages are prepared early and which are given back
 * after they leave the view.
 */
#include "RecycleScrollerUI/Snap/RecycleScrollerSnap.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/Controls/Button.h"
#include "RecycleScrollerUI/RecycleScroller.h"

namespace Fernhollow {

void RecycleScrollerSnap::WhenWoken() {
    _recycleScroller->SetDelegate(this);
    _currentIndex = 0;
}

void RecycleScrollerSnap::WhenEnabled() {
    if (_nextButton) _nextButton->OnClick.Add(this, &RecycleScrollerSnap::Next);
    if (_prevButton) _prevButton->OnClick.Add(this, &RecycleScrollerSnap::Prev);
}

void RecycleScrollerSnap::WhenDisabled() {
    if (_nextButton) _nextButton->OnClick.Remove(this, &RecycleScrollerSnap::Next);
    if (_prevButton) _prevButton->OnClick.Remove(this, &RecycleScrollerSnap::Prev);
}

// The scroller may be destroyed first. If it is still there, it must not go on calling this
// delegate.
void RecycleScrollerSnap::WhenDestroyed() {
    if (_recycleScroller) _recycleScroller->SetDelegate(nullptr);
}

// With 3 models, a current index of 4 becomes 2. With none, the upper limit is -1 and the outer
// max still gives 0. Pages past the new end are freed.
void RecycleScrollerSnap::FitToModels() {
    _currentIndex = std::max(0, std::min(_currentIndex, Size() - 1));
    FreePages([this](int dataIndex, const Page&) { return dataIndex >= Size(); });
    SetButtonState();
}

// With one page or none, both buttons are hidden. Otherwise a button is enabled only if it leads
// to a page.
void RecycleScrollerSnap::SetButtonState() {
    const auto leadTo = [this](Button* button, int index) {
        if (!button) return;
        button->GetObject().SetActive(Size() > 1);
        button->SetInteractable(HasIndex(_models, index));
    };
    leadTo(_nextButton, _currentIndex + 1);
    leadTo(_prevButton, _currentIndex - 1);
}

void RecycleScrollerSnap::ScrollTo(int index, TweenType tweenType, float tweenTime, std::function<void()> jumpComplete,
                                   bool forceCalculateRange) {
    // The index must be valid; TurnTo checks it before calling. It is set before the jump because
    // an immediate jump asks for pages straight away, and they are cached and freed by their
    // distance from it.
    _currentIndex = index;
    _recycleScroller->JumpToDataIndex(index, {.tweenType = tweenType,
                                              .tweenTime = tweenTime,
                                              .jumpComplete = std::move(jumpComplete),
                                              .forceCalculateRange = forceCalculateRange});
    SetButtonState();
    Scrolled(_currentIndex);
}

void RecycleScrollerSnap::TurnTo(int index) {
    if (_scrolling || !HasIndex(_models, index)) return;
    // Set before the jump, whose callback may run before ScrollTo returns and clear it again. The
    // callback holds a weak reference, as the carousel may be destroyed during the turn.
    _scrolling = true;
    ScrollTo(index, _tweenType, _tweenTime, [self = Weak<RecycleScrollerSnap>(this)] {
        if (self) self->_scrolling = false;
    });
    Scrolled(_currentIndex);
}

void RecycleScrollerSnap::ReloadData() {
    _recycleScroller->ReloadData();
}

void RecycleScrollerSnap::ClearAll() {
    // The scroller lets go of its views before their pages return to the pool.
    _recycleScroller->ClearAll();
    FreePages([](int, const Page&) { return true; });
    _currentIndex = 0;
}

// A page that has been destroyed counts as missing and is replaced. A new one waits inactive
// outside the list until the scroller shows it. The index must be that of a model.
RecycleScrollerSnap::Page& RecycleScrollerSnap::CacheCell(int dataIndex) {
    if (Page* cached = _cachedCells.ValueOr(dataIndex)) return *cached;
    Page& page = _pool->Lock(_recycleScroller->RecycledCellViewContainer(), _models.at(dataIndex));
    _cachedCells[dataIndex] = page;
    page.SetActive(false);
    return page;
}

void RecycleScrollerSnap::CacheNearestCells() {
    for (int index = _currentIndex - 1; index <= _currentIndex + 1; ++index) {
        if (HasIndex(_models, index)) CacheCell(index);
    }
}

// A page may be freed while it is still on show, so it is taken off the scroller's active list as
// well. It leaves the map first, so that CacheCell cannot hand it out again.
void RecycleScrollerSnap::FreePages(const std::function<bool(int, const Page&)>& isUnwanted) {
    for (const int dataIndex : _cachedCells.Keys()) {
        Page* page = _cachedCells.ValueOr(dataIndex);
        if (!page || !isUnwanted(dataIndex, *page)) continue;
        _cachedCells.Remove(dataIndex);
        _recycleScroller->RemoveActiveCell(*page);
        page->RectTransform().SetParent(&_recycleScroller->RecycledCellViewContainer(), false);
        _pool->Free(*page);
    }
}

float RecycleScrollerSnap::GetCellViewSize(const RecycleScroller& scroller, int) {
    return scroller.ScrollRectSize();
}

IRecycleScrollerCellView& RecycleScrollerSnap::GetCellView(RecycleScroller&, int dataIndex, int) {
    CacheNearestCells();
    Page& page = CacheCell(dataIndex);
    // A cached page may have been taken for an earlier list of models, so the model is set each
    // time.
    page.SetModel(_models.at(dataIndex));
    return page;
}

void RecycleScrollerSnap::CellViewWillRecycle(IRecycleScrollerCellView& cellView) {
    cellView.RectTransform().SetParent(&_recycleScroller->RecycledCellViewContainer(), false);
    // A long jump or a drag shows pages that are far from the current one; they go once they are out of sight.
    FreePages([&](int dataIndex, const Page& page) {
        // With page 5 current, 4, 5 and 6 stay and page 2 goes. The page being recycled is named
        // separately because it is still active at this point.
        return std::abs(dataIndex - _currentIndex) > 1 && (&page == &cellView || !page.Active());
    });
}

DESCRIBE(RecycleScrollerSnap) {
    type.Field("_recycleScroller", &RecycleScrollerSnap::_recycleScroller)
        .Field("_nextButton", &RecycleScrollerSnap::_nextButton)
        .Field("_prevButton", &RecycleScrollerSnap::_prevButton)
        .Field("_tweenTime", &RecycleScrollerSnap::_tweenTime)
        .Field("_tweenType", &RecycleScrollerSnap::_tweenType);
}

}  // namespace Fernhollow
