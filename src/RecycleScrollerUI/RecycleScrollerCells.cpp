// The part of RecycleScroller that keeps a view for each cell in sight, and no others.
#include "Engine/Object/Lists.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/Layout/LayoutElement.h"
#include "RecycleScrollerUI/RecycleScroller.h"

namespace Fernhollow {

// A looping list can show one item in several cells, so this finds the view nearest the front of
// the list. Null means that the item has no active view.
RecycleScroller::CellView* RecycleScroller::GetCellViewAtDataIndex(int dataIndex) const {
    for (const auto& view : _activeCellViews) {
        if (view && view->DataIndex == dataIndex) return view;
    }
    return nullptr;
}

// Goes over a copy, so that a refresh may change the active list without upsetting the walk.
void RecycleScroller::RefreshActiveCellViews() {
    for (const auto& view : Snapshot(_activeCellViews)) {
        if (view) view->RefreshCellView();
    }
}

void RecycleScroller::ClearAll() {
    RecycleAllCells();
    ClearActive();
}

// Only takes the view off the list: no event, no move to another parent. RecycleCell does the
// rest, and RecycleScrollerSnap calls this directly for a page it frees.
void RecycleScroller::RemoveActiveCell(CellView& cellView) {
    RemoveFirst(_activeCellViews, &cellView);
}

// Both ends are part of the range. At position 500 with a view 300 long and a look-ahead of 100
// each way, it runs from the cell at 400 to the cell at 900.
RecycleScroller::CellRange RecycleScroller::VisibleRange() const {
    return {_table.CellAt(_scrollPosition - _lookAheadBefore),
            _table.CellAt(_scrollPosition + ScrollRectSize() + _lookAheadAfter)};
}

void RecycleScroller::RefreshActive() {
    const float wrapped = _loop && !_ignoreLoopJump ? _table.Wrapped(_scrollPosition) : _scrollPosition;
    if (wrapped != _scrollPosition) {
        // Moving the scroll view stops it, but a fling must go on across the jump.
        const Vec2 velocity = Velocity();
        SetScrollPosition(wrapped);
        SetVelocity(velocity);
    }
    // A move that leaves the same first and last cell needs no change of views.
    if (VisibleRange() != _activeRange) ResetVisibleCellViews();
}

// Keeps the views that stay in sight and adds only those missing at either end. Going from cells 3
// to 6 to cells 5 to 8 recycles 3 and 4, keeps 5 and 6, and adds 7 and 8. This relies on the list
// being an unbroken run in cell order.
void RecycleScroller::ResetVisibleCellViews() {
    const CellRange range = VisibleRange();
    // The delegate may take any view off the list while it is told of one.
    for (const auto& view : Snapshot(_activeCellViews)) {
        if (!view) continue;
        const bool inSight = view->CellIndex >= range.first && view->CellIndex <= range.last && _table.Count() > 0;
        if (!inSight) RecycleCell(*view);
    }
    // The front and back are dereferenced next, so neither may be null.
    std::erase(_activeCellViews, nullptr);

    // With nothing kept, an empty run just before the range makes the second loop add everything.
    // For 5 to 8 it is 5 to 4: the first loop starts at 4 and does not run, the second starts at
    // 5.
    const CellRange kept = _activeCellViews.empty()
                               ? CellRange{range.first, range.first - 1}
                               : CellRange{_activeCellViews.front()->CellIndex, _activeCellViews.back()->CellIndex};
    // Set ahead of SetPadders, which measures from it.
    _activeRange = range;
    if (NumberOfCells() == 0 || _table.Count() == 0) return;
    // Counts down, because each view goes in front of the one before.
    for (int cell = kept.first - 1; cell >= range.first; --cell) AddCellView(cell, ListPositionEnum::First);
    for (int cell = kept.last + 1; cell <= range.last; ++cell) AddCellView(cell, ListPositionEnum::Last);
    SetPadders();
}

void RecycleScroller::AddCellView(int cellIndex, ListPositionEnum listPosition) {
    const int dataIndex = DataIndexOf(cellIndex);
    CellView& view = _delegate->GetCellView(*this, dataIndex, cellIndex);
    view.CellIndex = cellIndex;
    view.DataIndex = dataIndex;
    view.SetActive(true);

    SceneObject& object = view.RectTransform();
    object.SetParent(_container, false);
    object.SetScale(1);
    SetLength(view.GetLayoutElement(), _table.CellLength(cellIndex));

    const bool leads = listPosition == ListPositionEnum::First;
    _activeCellViews.emplace(leads ? _activeCellViews.begin() : _activeCellViews.end(), view);
    // The new view is already counted as a child. Index 1 and the last but one leave the outermost
    // places to the padders.
    object.SetSiblingIndex(leads ? 1 : _container->ChildCount() - 2);
    cellViewVisibilityChanged(view);
    cellViewAdded(view);
}

// A view that is not on the list is ignored, so recycling one twice does nothing. Listeners are
// told while it still has its indices.
void RecycleScroller::RecycleCell(CellView& cellView) {
    if (!Contains(_activeCellViews, &cellView)) return;
    cellViewWillRecycle(cellView);
    if (_delegate) _delegate->CellViewWillRecycle(cellView);
    RemoveActiveCell(cellView);
    if (cellView.IsDestroyed()) return;

    cellView.RectTransform().SetParent(_recycledCellViewContainer, false);
    // Zero is also a real index, so the indices of a recycled view mean nothing.
    cellView.DataIndex = cellView.CellIndex = 0;
    cellView.SetActive(false);
    cellViewVisibilityChanged(cellView);
}

void RecycleScroller::RecycleAllCells() {
    for (const auto& view : Snapshot(_activeCellViews)) {
        if (view) RecycleCell(*view);
    }
    _activeRange = {};
}

// The padders stand in for cells without a view, which keeps the content at its full length. With
// cells 10 to 15 active, the first covers 0 to 9 and the last covers 16 onward.
void RecycleScroller::SetPadders() {
    const auto pad = [this](LayoutElement& padder, float length) {
        SetLength(padder, length);
        padder.GetObject().SetActive(length > 0);
    };
    pad(*_firstPadder, _table.LengthBefore(_activeRange.first));
    pad(*_lastPadder, _table.LengthAfter(_activeRange.last));
}

void RecycleScroller::SetLength(LayoutElement& element, float length) const {
    element.SetMinSize(WithAlong(element.MinSize(), ScrollAxis(), length));
}

}  // namespace Fernhollow
