/*
 * Runs a list inside a scroll view by sizing one container for all the cells. Rebuilding keeps a
 * fixed order: MeasureCells fills the table and sizes the container, the views are renewed, and
 * then the position is set, since its limit depends on the new size. Movement goes in a circle:
 * SetScrollPosition stores the position and moves the scroll view, whose change event reaches
 * WhenScrolled, which reads the position back and refreshes the views. Resize and SetDelegate just
 * raise flags for the next Update.
 */
#include "RecycleScrollerUI/RecycleScroller.h"

#include <utility>

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/Controls/Slider.h"
#include "Engine/Widgets/Layout/LayoutElement.h"
#include "Engine/Widgets/Layout/LineLayout.h"
#include "Engine/Widgets/Scrolling/ScrollView.h"

namespace Fernhollow {

RecycleScroller& RecycleScroller::SetUp() {
    if (_scrollRect) return *this;
    _scrollRect = GetObject().GetComponent<ScrollView>();
    if (_scrollRect->HasContent()) _scrollRect->Content().DestroyNow();
    CreateContainer();
    _scrollRect->SetContent(_container);
    // The direction has to be chosen before this runs. A later change of `scrollDirection` would
    // alter ScrollAxis, but not these flags, the anchors or the layout.
    _scrollRect->Horizontal = ScrollAxis() == Axis::Horizontal;
    _scrollRect->Vertical = ScrollAxis() == Axis::Vertical;
    _scrollbar = _scrollRect->GetScrollbar(ScrollAxis());

    _firstPadder = SceneObject::Create("First Padder", _container).AddComponent<LayoutElement>();
    _lastPadder = SceneObject::Create("Last Padder", _container).AddComponent<LayoutElement>();
    _recycledCellViewContainer = SceneObject::Create("Recycled Cells", &GetObject());
    _recycledCellViewContainer->SetActive(false);
    // Recorded so that the first Update does not take them for changes and rebuild the list.
    _lastScrollRectSize = ScrollRectSize();
    _lastLoop = _loop;
    return *this;
}

void RecycleScroller::CreateContainer() {
    _container = SceneObject::Create("Container", &GetObject());
    // Behind the scrollbar and whatever else lies on the list.
    _container->SetAsFirstSibling();
    const LineLayout::Sizing filling{.control = true, .expand = true};
    if (ScrollAxis() == Axis::Horizontal) {
        _container->SetAnchors({0, 0}, {0, 1});
        _container->SetPivot({0, 0.5f});
        _layoutGroup = _container->AddComponent<RowLayout>(filling);
    } else {
        _container->SetAnchors({0, 1}, {1, 1});
        _container->SetPivot(containerPivot);
        _layoutGroup = _container->AddComponent<ColumnLayout>(filling);
    }
    _layoutGroup->SetSpacing(spacing);
    _layoutGroup->SetPadding(padding);
}

void RecycleScroller::WhenEnabled() {
    _scrollRect->OnValueChanged.Add(this, &RecycleScroller::WhenScrolled);
}

void RecycleScroller::WhenDisabled() {
    if (_scrollRect) _scrollRect->OnValueChanged.Remove(this, &RecycleScroller::WhenScrolled);
    if (_jump) FinishTween();
    // A list that is switched off under a finger never hears of its release.
    while (_dragFingerCount > 0) OnEndDrag({});
}

void RecycleScroller::Update() {
    // The flag is cleared before the work starts, so a request made meanwhile survives until the
    // next frame.
    if (std::exchange(_resize, false)) ResizeItems();
    if (spacing != _layoutGroup->Spacing()) {
        // This goes first because MeasureCells takes the spacing from the layout group, not from
        // the field.
        _layoutGroup->SetSpacing(spacing);
        ReloadData(NormalizedScrollPosition());
    }
    if (_reloadData) ReloadData();
    // The length of the view decides how many copies a looped table holds and where it wraps. A
    // plain table does not depend on it.
    if (_loop != _lastLoop || (_loop && ScrollRectSize() != _lastScrollRectSize)) {
        _lastScrollRectSize = ScrollRectSize();
        _lastLoop = _loop;
        Rebuild(true);
    }
    // The new state is stored before the event goes out, so a listener that asks IsScrolling gets
    // the same answer.
    if (const bool moves = LinearVelocity() != 0; moves != std::exchange(_isScrolling, moves)) {
        scrollerScrollingChanged(*this, moves);
    }
    if (_jump) AdvanceJump();
}

Axis RecycleScroller::ScrollAxis() const {
    return scrollDirection == ScrollDirectionEnum::Horizontal ? Axis::Horizontal : Axis::Vertical;
}

void RecycleScroller::SetDelegate(IRecycleScrollerDelegate* delegate) {
    _delegate = delegate;
    _reloadData = true;
}

int RecycleScroller::NumberOfCells() const {
    return _delegate ? _delegate->GetNumberOfCells(*this) : 0;
}

int RecycleScroller::DataIndexOf(int cellIndex) const {
    const int count = NumberOfCells();
    // In a looped table of 5 items, cell 12 shows item 2. The check keeps an empty list from
    // dividing by zero.
    return count > 0 ? cellIndex % count : cellIndex;
}

void RecycleScroller::ReloadData(float scrollPositionFactor, bool keepPosition) {
    _reloadData = false;
    // SetUp cannot do without a scroll view, so a list that has none resets its position and stops
    // here.
    if (!GetObject().GetComponent<ScrollView>()) {
        _scrollPosition = 0;
        return;
    }
    SetUp();
    RecycleAllCells();
    if (_delegate) Rebuild(keepPosition);
    // This overrides the position from Rebuild, even a kept one. With a ScrollSize of 800, a
    // factor of 0.25 gives 200.
    if (resetPositionAfterChanges) {
        _scrollPosition = ScrollSize() * Clamp01(scrollPositionFactor);
        MoveScrollView(scrollPositionFactor);
    }
    RefreshActive();
}

void RecycleScroller::MeasureCells() {
    std::vector<float> lengths;
    for (int i = 0, count = NumberOfCells(); i < count; ++i) lengths.push_back(_delegate->GetCellViewSize(*this, i));
    const Axis axis = ScrollAxis();
    _table.Build(lengths, {_layoutGroup->Spacing(), padding.Leading(axis), ScrollRectSize()}, _loop);
    // The table leaves the padding out, so cells of 1000 in all with 10 and 20 at the ends make a
    // container of 1030.
    _container->SetSizeDelta(WithAlong(_container->SizeDelta(), axis, _table.Length() + padding.Total(axis)));
}

void RecycleScroller::Rebuild(bool keepPosition) {
    SetUp();
    MeasureCells();
    ResetVisibleCellViews();
    if (keepPosition) {
        SetScrollPosition(_scrollPosition);
    } else if (resetPositionAfterChanges) {
        // A loop starts at its middle copy, so there are cells to scroll to on both sides.
        SetScrollPosition(_loop ? _table.Loop().firstPosition : 0);
    }
    SetScrollbarVisibility(_scrollbarVisibility);
}

void RecycleScroller::ResizeItems() {
    MeasureCells();
    ResetVisibleCellViews();
    for (const auto& view : _activeCellViews) SetLength(view->GetLayoutElement(), _table.CellLength(view->CellIndex));
}

float RecycleScroller::GetScrollPositionForCellViewIndex(int cellViewIndex, CellViewPositionEnum insertPosition) const {
    if (NumberOfCells() == 0) return 0;
    return insertPosition == CellViewPositionEnum::Before ? _table.LeadingEdge(cellViewIndex)
                                                          : _table.TrailingEdge(cellViewIndex);
}

float RecycleScroller::GetScrollPositionForDataIndex(int dataIndex, CellViewPositionEnum insertPosition) const {
    return GetScrollPositionForCellViewIndex(_loop ? dataIndex + NumberOfCells() : dataIndex, insertPosition);
}

float RecycleScroller::ScrollRectSize() const {
    return Along(GetObject().Size(), ScrollAxis());
}

float RecycleScroller::ScrollSize() const {
    // Content shorter than the view cannot scroll: 300 in a view of 500 gives 0, not -200.
    return _container ? std::max(Along(_container->Size(), ScrollAxis()) - ScrollRectSize(), 0.0f) : 0;
}

float RecycleScroller::NormalizedScrollPosition() const {
    return _scrollPosition > 0 && ScrollSize() > 0 ? _scrollPosition / ScrollSize() : 0;
}

void RecycleScroller::SetScrollPosition(float position) {
    if (!_loop) position = std::clamp(position, 0.0f, ScrollSize());
    // Keeping a position through Rebuild therefore moves the scroll view only if a shorter list
    // has clamped it.
    if (position == std::exchange(_scrollPosition, position)) return;
    MoveScrollView(ScrollSize() > 0 ? position / ScrollSize() : 0);
}

void RecycleScroller::SetScrollPositionImmediately(float position) {
    SetScrollPosition(position);
    RefreshActive();
}

/// The scroll view counts from the bottom, and the list from the top.
void RecycleScroller::MoveScrollView(float share) {
    if (_container)
        _scrollRect->SetNormalizedPosition(ScrollAxis(), ScrollAxis() == Axis::Horizontal ? share : 1 - share);
}

void RecycleScroller::WhenScrolled(Vec2 value) {
    _scrollPosition = Clamp01(ScrollAxis() == Axis::Horizontal ? value.x : 1 - value.y) * ScrollSize();
    scrollerScrolled(*this, value, _scrollPosition);
    if (ShouldSnap()) Snap();
    // This comes last because a listener or a snap may have moved the list again.
    RefreshActive();
}

void RecycleScroller::SetScrollbarVisibility(ScrollbarVisibilityEnum visibility) {
    _scrollbarVisibility = visibility;
    // The choice is stored even before there is a bar or a cell, and Rebuild applies it again once
    // the table is filled.
    if (!_scrollbar || _table.Count() == 0) return;
    const bool isNeeded = !_loop && _table.Length() >= ScrollRectSize();
    const bool isShown =
        isNeeded ? visibility != ScrollbarVisibilityEnum::Never : visibility == ScrollbarVisibilityEnum::Always;
    _scrollbar->GetObject().SetActive(isShown);
    if (isShown) return _scrollRect->SetScrollbar(ScrollAxis(), _scrollbar);
    // A hidden bar is also detached from the scroll view, while `_scrollbar` keeps it for when it
    // is shown again.
    for (const Axis axis : BothAxes) _scrollRect->SetScrollbar(axis, nullptr);
}

DESCRIBE(RecycleScroller::ScrollDirectionEnum) {
    using enum RecycleScroller::ScrollDirectionEnum;
    type.Value("Vertical", Vertical).Value("Horizontal", Horizontal);
}

DESCRIBE(RecycleScroller::ScrollbarVisibilityEnum) {
    using enum RecycleScroller::ScrollbarVisibilityEnum;
    type.Value("OnlyIfNeeded", OnlyIfNeeded).Value("Always", Always).Value("Never", Never);
}

DESCRIBE(RecycleScroller) {
    using Self = RecycleScroller;
    // These names are separate from the members', as "loop" and "scrollbarVisibility" show, so
    // renaming a member must leave them as they are.
    type.Field("scrollDirection", &Self::scrollDirection)
        .Field("spacing", &Self::spacing)
        .Field("containerPivot", &Self::containerPivot)
        .Field("padding", &Self::padding)
        .Field("loop", &Self::_loop)
        .Field("resetPositionAfterChanges", &Self::resetPositionAfterChanges)
        .Field("loopWhileDragging", &Self::loopWhileDragging)
        .Field("maxVelocity", &Self::maxVelocity)
        .Field("scrollbarVisibility", &Self::_scrollbarVisibility)
        .Field("snapping", &Self::snapping)
        .Field("snapVelocityThreshold", &Self::snapVelocityThreshold)
        .Field("snapWatchOffset", &Self::snapWatchOffset)
        .Field("snapJumpToOffset", &Self::snapJumpToOffset)
        .Field("snapCellCenterOffset", &Self::snapCellCenterOffset)
        .Field("snapUseCellSpacing", &Self::snapUseCellSpacing)
        .Field("snapTweenType", &Self::snapTweenType)
        .Field("snapTweenTime", &Self::snapTweenTime)
        .Field("snapWhileDragging", &Self::snapWhileDragging)
        .Field("_lookAheadBefore", &Self::_lookAheadBefore)
        .Field("_lookAheadAfter", &Self::_lookAheadAfter);
}

}  // namespace Fernhollow
