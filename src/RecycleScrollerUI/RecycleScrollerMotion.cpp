// The part of RecycleScroller that moves it: looping, snapping, jumps and drags.
#include <utility>

#include "Engine/System/Time/Time.h"
#include "Engine/Widgets/Scrolling/ScrollView.h"
#include "RecycleScrollerUI/RecycleScroller.h"

namespace Fernhollow {

Vec2 RecycleScroller::Velocity() const {
    return _scrollRect ? _scrollRect->Velocity : Vec2(0);
}

void RecycleScroller::SetVelocity(Vec2 velocity) {
    ScrollRect().Velocity = velocity;
}

// Limits the speed along the scroll axis in both directions: with a maximum of 1000, -1500 becomes
// -1000. A maximum of zero or less means no limit.
void RecycleScroller::LateUpdate() {
    if (maxVelocity <= 0) return;
    SetVelocity(WithAlong(Velocity(), ScrollAxis(), std::clamp(LinearVelocity(), -maxVelocity, maxVelocity)));
}

// Keeps the same content in sight by moving between a plain position and its place in the middle
// copy. If that copy starts at 500, position 40 becomes 540 when looping begins. The position is
// noted before the rebuild, which may change it.
void RecycleScroller::SetLoop(bool loop) {
    if (loop == _loop) return;
    const float position = _scrollPosition;
    _loop = loop;
    Rebuild(false);
    const float loopStart = _table.Loop().firstPosition;
    SetScrollPosition(loop ? position + loopStart : position - loopStart);
}

// Waits until a fling has slowed down, but ignores a list at rest, which would otherwise snap
// again and again. Without looping, a list at either end stays there.
bool RecycleScroller::ShouldSnap() const {
    const float speed = std::abs(LinearVelocity());
    if (!snapping || _snapJumping || speed == 0 || speed > snapVelocityThreshold) return false;
    const float share = NormalizedScrollPosition();
    return _loop || (share > 0 && share < 1);
}

void RecycleScroller::Snap() {
    if (NumberOfCells() == 0) return;
    // An earlier snap must put the inertia back before this one notes it.
    InterruptTween();
    _snapJumping = true;
    SetLinearVelocity(0);
    const bool hadInertia = std::exchange(_scrollRect->Inertia, false);
    // The watched point is a share of the view: at position 300 with a view of 200 and an offset
    // of 0.5, it is the cell at 400.
    const int cellIndex = _table.CellAt(_scrollPosition + ScrollRectSize() * Clamp01(snapWatchOffset));
    const int dataIndex = DataIndexOf(cellIndex);
    // InterruptTween runs this too, so the inertia and the flag are restored even when the snap is
    // cut short.
    const auto complete = [this, hadInertia, cellIndex, dataIndex] {
        _snapJumping = false;
        if (_scrollRect) _scrollRect->Inertia = hadInertia;
        scrollerSnapped(*this, cellIndex, dataIndex, GetCellViewAtDataIndex(dataIndex));
    };
    JumpToDataIndex(dataIndex, {snapJumpToOffset, snapCellCenterOffset, snapUseCellSpacing, snapTweenType,
                                snapTweenTime, complete});
}

// The old jump is ended first because its callback may move the list, and the target depends on
// the position. When the list is already there, the callback runs at once.
void RecycleScroller::JumpToDataIndex(int dataIndex, JumpOptions options) {
    InterruptTween();
    const float target = JumpTarget(dataIndex, options);
    if (target != _scrollPosition) {
        TweenPosition(options.tweenType, options.tweenTime, _scrollPosition, target, std::move(options.jumpComplete),
                      options.forceCalculateRange);
    } else if (options.jumpComplete) {
        options.jumpComplete();
    }
}

// Adds a share of the cell and takes off a share of the view. For a cell at 1000 that is 100 long,
// a view of 300, both offsets 0.5 and no spacing, the shift is 50 - 150, so the target 900 centres
// the cell.
float RecycleScroller::JumpTarget(int dataIndex, const JumpOptions& options) const {
    const int count = NumberOfCells();
    const float gap = options.useSpacing ? spacing : 0;
    float shift = 0;
    if (options.cellOffset != 0) {
        const float length = dataIndex >= 0 && dataIndex < count ? _delegate->GetCellViewSize(*this, dataIndex) : 0;
        const bool isInner = dataIndex > 0 && dataIndex < count - 1;
        // With spacing, an inner cell counts the gap on both sides, and the target moves back by
        // one gap to match. A cell of 100 with gaps of 10 spans 120.
        shift = (length + gap + (isInner ? gap : 0)) * options.cellOffset;
    }
    if (options.scrollerOffset == 1) shift += ScrollAxis() == Axis::Horizontal ? padding.right : padding.bottom;
    shift -= ScrollRectSize() * options.scrollerOffset;

    if (_loop) return LoopedJumpTarget(dataIndex, shift, options) - gap;
    const float target = GetScrollPositionForDataIndex(dataIndex, CellViewPositionEnum::Before) + shift - gap;
    return std::clamp(target, 0.0f, ScrollSize());
}

/// Chooses among the item's places in the middle copy (0) and the copies before (-1) and after it (1).
float RecycleScroller::LoopedJumpTarget(int dataIndex, float shift, const JumpOptions& options) const {
    const int count = NumberOfCells();
    const CellTable::LoopGroup& group = _table.Loop();
    // With 10 items and a middle copy that starts at cell 10, item 3 is in cells 3, 13 and 23.
    const auto cellIn = [&](int copy) { return group.firstCell + copy * count + dataIndex; };
    const auto placeIn = [&](int copy) { return _table.LeadingEdge(cellIn(copy)) + shift; };

    if (options.loopJumpDirection == LoopJumpDirectionEnum::Closest) {
        return std::ranges::min({placeIn(1), placeIn(0), placeIn(-1)}, {},
                                [this](float place) { return std::abs(place - _scrollPosition); });
    }

    const int step = options.loopJumpDirection == LoopJumpDirectionEnum::Up ? -1 : 1;
    // Looks just past the watched point, so that rounding does not decide which cell a point on a
    // border belongs to.
    const int watched = _table.CellAt(ScrollRectSize() * options.scrollerOffset + _scrollPosition + 0.0001f);
    const int copy = watched < group.firstCell ? -1 : watched > group.lastCell ? 1 : 0;
    const int cellsAhead = (cellIn(copy) - watched) * step;
    // Going down from cell 15 in those copies, item 7 is ahead in cell 17. Item 3 is behind in
    // cell 13, so the next copy's cell 23 is taken.
    if (cellsAhead > 0) return placeIn(copy);
    if (copy != step) return placeIn(copy + step);
    // There is no further copy that way: go a lap past the end for the very same item, or else start over.
    return cellsAhead == 0 ? placeIn(copy) + static_cast<float>(step) * group.length : placeIn(-step);
}

// The jump is stored first even when it ends at once, since FinishTween takes it from there. A
// disabled scroller goes straight to the end instead of waiting for updates.
void RecycleScroller::TweenPosition(TweenType tweenType, float time, float start, float end,
                                    std::function<void()> tweenComplete, bool forceCalculateRange) {
    InterruptTween();
    _jump = Jump{tweenType, time, start, end, std::move(tweenComplete), forceCalculateRange};
    if (tweenType == TweenType::immediate || time <= 0 || !IsActiveAndEnabled()) {
        FinishTween();
        // If the callback has started another jump, tweening is not over.
        if (!_jump) scrollerTweeningChanged(*this, false);
        return;
    }
    _scrollRect->StopMovement();
    SetScrollPosition(start);
    scrollerTweeningChanged(*this, true);
}

// Needs a jump in progress. Unscaled time keeps it moving while the game's time is paused, and the
// last step lands on the exact end whatever the curve gives.
void RecycleScroller::AdvanceJump() {
    _jump->elapsed += Time::UnscaledDelta();
    if (_jump->elapsed < _jump->time) {
        return SetScrollPosition(Eased(_jump->type, _jump->start, _jump->end, _jump->elapsed / _jump->time));
    }
    FinishTween();
    if (!_jump) scrollerTweeningChanged(*this, false);
}

/// The jump is over before its callback runs, so that may start another.
void RecycleScroller::FinishTween() {
    const Jump jump = *std::exchange(_jump, std::nullopt);
    SetScrollPosition(jump.end);
    if (jump.forceCalculateRange && _container) RefreshActive();
    if (jump.complete) jump.complete();
}

// Leaves the list where it is but still runs the callback. The jump is cleared first, so the
// callback finds none in progress.
void RecycleScroller::InterruptTween() {
    const std::optional<Jump> jump = std::exchange(_jump, std::nullopt);
    if (!jump) return;
    scrollerTweeningChanged(*this, false);
    if (jump->complete) jump->complete();
}

// Only the first finger saves the settings; a second would save the ones already changed for the
// drag. A drag can switch snapping and looping off, but not on.
void RecycleScroller::OnBeginDrag(const PointerEvent&) {
    if (++_dragFingerCount > 1) return;
    _snapBeforeDrag = std::exchange(snapping, snapping && snapWhileDragging);
    _loopBeforeDrag = std::exchange(_loop, _loop && loopWhileDragging);
}

void RecycleScroller::OnEndDrag(const PointerEvent&) {
    // Without a drag there are no saved settings to put back.
    if (_dragFingerCount == 0) return;
    --_dragFingerCount;
    snapping = _snapBeforeDrag;
    _loop = _loopBeforeDrag;
}

}  // namespace Fernhollow
