#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Object/Event.h"
#include "Engine/Widgets/Layout/LayoutGroup.h"
#include "RecycleScrollerUI/CellTable.h"
#include "RecycleScrollerUI/IRecycleScrollerDelegate.h"
#include "RecycleScrollerUI/TweenType.h"

namespace Fernhollow {
namespace Engine {
class LineLayout;
class Scrollbar;
class ScrollView;
}  // namespace Engine

/// Which copy of an item a jump in a looped list goes to. Up is towards smaller positions.
enum class LoopJumpDirectionEnum { Closest, Up, Down };

/// How `RecycleScroller::JumpToDataIndex` places an item and gets there.
struct JumpOptions {
    /// The point of the view and the point of the item that meet: 0 is the leading edge, 1 the trailing one.
    float scrollerOffset = 0;
    float cellOffset = 0;
    /// Counts the gaps around the item as part of it.
    bool useSpacing = true;
    TweenType tweenType = TweenType::immediate;
    float tweenTime = 0;
    /// Called once: on arrival, or when another jump takes over.
    std::function<void()> jumpComplete = {};
    LoopJumpDirectionEnum loopJumpDirection = LoopJumpDirectionEnum::Closest;
    /// The views are there on arrival, instead of late in that frame.
    bool forceCalculateRange = false;
};

/// A list of any length for the price of one screenful. It sits beside a `ScrollView`, asks its delegate for views of
/// only the cells in sight, and stands two padders in for all the others.
///
/// The scroll position runs from 0, at the top or left, to `ScrollSize`.
class RecycleScroller final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class ScrollDirectionEnum { Vertical, Horizontal };
    enum class CellViewPositionEnum { Before, After };
    enum class ScrollbarVisibilityEnum { OnlyIfNeeded, Always, Never };
    using CellView = IRecycleScrollerCellView;

    IRecycleScrollerDelegate* Delegate() const { return _delegate; }
    /// The list fills in the next frame, unless `ReloadData` comes first.
    void SetDelegate(IRecycleScrollerDelegate* delegate);
    int NumberOfCells() const;

    /// Rebuilds everything. The factor is where the list then stands, but only with `resetPositionAfterChanges`.
    void ReloadData(float scrollPositionFactor = 0, bool keepPosition = false);
    /// Has the next frame measure the cells again, keeping their views.
    void Resize() { _resize = true; }
    void RefreshActiveCellViews();
    void ClearAll();
    /// These two only forget views, which their owner has taken back by other means.
    void ClearActive() { _activeCellViews.clear(); }
    void RemoveActiveCell(CellView& cellView);

    /// Null when the item is not in the active range.
    CellView* GetCellViewAtDataIndex(int dataIndex) const;
    int StartCellViewIndex() const { return _activeRange.first; }
    int EndCellViewIndex() const { return _activeRange.last; }
    int StartDataIndex() const { return DataIndexOf(_activeRange.first); }
    int EndDataIndex() const { return DataIndexOf(_activeRange.last); }

    int GetCellViewIndexAtPosition(float position) const { return _table.CellAt(position); }
    float GetScrollPositionForCellViewIndex(int cellViewIndex, CellViewPositionEnum insertPosition) const;
    float GetScrollPositionForDataIndex(int dataIndex, CellViewPositionEnum insertPosition) const;

    float ScrollPosition() const { return _scrollPosition; }
    /// The views follow late in the frame, or with the second form at once.
    void SetScrollPosition(float position);
    void SetScrollPositionImmediately(float position);
    float NormalizedScrollPosition() const;
    float ScrollSize() const;
    /// The length of the view.
    float ScrollRectSize() const;

    /// How far outside the view cells still have views.
    float LookAheadBefore() const { return _lookAheadBefore; }
    float LookAheadAfter() const { return _lookAheadAfter; }
    void SetLookAheadBefore(float distance) { _lookAheadBefore = std::abs(distance); }
    void SetLookAheadAfter(float distance) { _lookAheadAfter = std::abs(distance); }

    ScrollbarVisibilityEnum ScrollbarVisibility() const { return _scrollbarVisibility; }
    void SetScrollbarVisibility(ScrollbarVisibilityEnum visibility);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float LinearVelocity() const { return Along(Velocity(), ScrollAxis()); }
    void SetLinearVelocity(float velocity) { SetVelocity(WithAlong(Vec2(0), ScrollAxis(), velocity)); }
    bool IsScrolling() const { return _isScrolling; }
    bool IsTweening() const { return _jump.has_value(); }

    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    void ToggleLoop() { SetLoop(!_loop); }
    void IgnoreLoopJump(bool ignore) { _ignoreLoopJump = ignore; }

    /// A jump that is under way stops where it is and calls back first. One with nowhere to go calls back at once.
    void JumpToDataIndex(int dataIndex, JumpOptions options = {});
    void TweenPosition(TweenType tweenType, float time, float start, float end, std::function<void()> tweenComplete,
                       bool forceCalculateRange);
    /// Jumps to the cell under the watch point.
    void Snap();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { scrollerDragged(*this, event); }
    void OnEndDrag(const PointerEvent& event) override;
    /// The scroll view decides which drags the list takes.
    bool SuitsDrag(Vec2) const override { return false; }

    ScrollView& ScrollRect() { return *SetUp()._scrollRect; }
    SceneObject& Container() { return *SetUp()._container; }
    LayoutElement& FirstPadder() { return *SetUp()._firstPadder; }
    LayoutElement& LastPadder() { return *SetUp()._lastPadder; }
    /// Where views that are not in use wait, switched off.
    SceneObject& RecycledCellViewContainer() { return *SetUp()._recycledCellViewContainer; }

    Event<CellView&> cellViewAdded;
    Event<CellView&> cellViewVisibilityChanged;
    Event<CellView&> cellViewWillRecycle;
    /// For delegates to raise: only they know whether a view is new.
    Event<RecycleScroller&, CellView&> cellViewInstantiated;
    Event<RecycleScroller&, CellView&> cellViewReused;
    Event<RecycleScroller&, Vec2 /*value*/, float /*position*/> scrollerScrolled;
    Event<RecycleScroller&, int /*cellIndex*/, int /*dataIndex*/, CellView*> scrollerSnapped;
    Event<RecycleScroller&, bool> scrollerScrollingChanged;
    Event<RecycleScroller&, bool> scrollerTweeningChanged;
    Event<RecycleScroller&, const PointerEvent&> scrollerDragged;

    ScrollDirectionEnum scrollDirection = ScrollDirectionEnum::Vertical;
    float spacing = 0;
    /// Of a vertical list.
    Vec2 containerPivot{0.5f, 1};
    LayoutPadding padding;
    bool resetPositionAfterChanges = false;
    bool loopWhileDragging = true;
    /// 0 is no cap.
    float maxVelocity = 0;

    /// Snaps to a cell once a fling has slowed to the threshold.
    bool snapping = false;
    float snapVelocityThreshold = 0;
    /// Where in the view the cell is picked, from 0 to 1. The next five are the options of the jump there.
    float snapWatchOffset = 0;
    float snapJumpToOffset = 0;
    float snapCellCenterOffset = 0;
    bool snapUseCellSpacing = false;
    TweenType snapTweenType = TweenType::immediate;
    float snapTweenTime = 0;
    bool snapWhileDragging = false;

private:
    friend Description<RecycleScroller>;

    enum class ListPositionEnum { First, Last };

    /// Both ends included.
    struct CellRange {
        int first = 0;
        int last = 0;

        bool operator==(const CellRange&) const = default;
    };

    struct Jump {
        TweenType type;
        float time;
        float start;
        float end;
        std::function<void()> complete;
        bool forceCalculateRange;
        float elapsed = 0;
    };

    void WhenWoken() override { SetUp(); }
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Update() override;
    void LateUpdate() override;

    /// Once; earlier than waking when the owner fills a list that is still hidden.
    RecycleScroller& SetUp();
    void CreateContainer();
    Axis ScrollAxis() const;
    int DataIndexOf(int cellIndex) const;

    void MeasureCells();
    void Rebuild(bool keepPosition);
    void ResizeItems();
    void MoveScrollView(float share);
    void WhenScrolled(Vec2 value);

    // RecycleScrollerCells.cpp
    CellRange VisibleRange() const;
    void RefreshActive();
    void ResetVisibleCellViews();
    void AddCellView(int cellIndex, ListPositionEnum listPosition);
    void RecycleCell(CellView& cellView);
    void RecycleAllCells();
    void SetPadders();
    void SetLength(LayoutElement& element, float length) const;

    // RecycleScrollerMotion.cpp
    bool ShouldSnap() const;
    float JumpTarget(int dataIndex, const JumpOptions& options) const;
    float LoopedJumpTarget(int dataIndex, float shift, const JumpOptions& options) const;
    void AdvanceJump();
    void FinishTween();
    void InterruptTween();

    Weak<IRecycleScrollerDelegate> _delegate;
    Weak<ScrollView> _scrollRect;
    Weak<Scrollbar> _scrollbar;
    Weak<SceneObject> _container;
    Weak<LineLayout> _layoutGroup;
    Weak<LayoutElement> _firstPadder;
    Weak<LayoutElement> _lastPadder;
    Weak<SceneObject> _recycledCellViewContainer;

    CellTable _table;
    /// In the order of their cells, as they are between the padders.
    std::vector<Weak<CellView>> _activeCellViews;
    CellRange _activeRange;
    float _scrollPosition = 0;
    float _lookAheadBefore = 0;
    float _lookAheadAfter = 0;
    float _lastScrollRectSize = 0;
    ScrollbarVisibilityEnum _scrollbarVisibility = ScrollbarVisibilityEnum::OnlyIfNeeded;
    bool _resize = false;
    bool _reloadData = false;
    bool _isScrolling = false;

    std::optional<Jump> _jump;
    bool _loop = false;
    bool _lastLoop = false;
    bool _ignoreLoopJump = false;
    bool _snapJumping = false;
    bool _snapBeforeDrag = false;
    bool _loopBeforeDrag = false;
    int _dragFingerCount = 0;
};

}  // namespace Fernhollow
