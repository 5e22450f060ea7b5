/*
 * Moves content from three sources: a drag, the wheel and leftover speed. The drag handlers move
 * it at once, while the wheel handler notes the distance owed. `LateUpdate` does the rest once
 * waiting layout is done: it tracks the finger's speed while a drag lasts, otherwise pays out the
 * wheel and coasts, and last tells the scrollbars and listeners. `Velocity`, `_wheelOwed` and
 * `_drag` carry the state between frames. Positions are the content's anchored position, held
 * against the `Travel` that `TravelOn` works out afresh from the current rects.
 */
#include "Engine/Widgets/Scrolling/ScrollView.h"

#include "Engine/Input/Input.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Time/Time.h"
#include "Engine/Widgets/Controls/Slider.h"
#include "Engine/Widgets/Layout/Layout.h"

namespace Fernhollow::Engine {
namespace {

/// In units a second: slower than the first a fling is over; faster than the second a tap only stops it.
constexpr float RestSpeed = 8;
constexpr float CatchSpeed = 400;
constexpr float RestDistance = 0.2f;
constexpr float WheelStep = 160;

/// How quickly each closes in on its goal, as the exponent for a second.
constexpr float SpringRate = 16;
constexpr float WheelRate = 18;
constexpr float FingerRate = 30;

/// How closely content that has just passed its end still follows the finger.
constexpr float RubberGive = 0.55f;

/// How far the content goes past its end for a pull: ever less, and never a whole viewport.
float Stretch(float pull, float view) {
    // In a view of 1000, a pull of 200 shows as 110000 / 1110, about 99.
    return pull * RubberGive * view / (view + std::abs(pull) * RubberGive);
}

// The inverse of `Stretch`: 99 in a view of 1000 gives back about 200. The floor of 1 keeps the
// divisor above zero when the stretch reaches the view's length.
float PullFor(float stretch, float view) {
    return stretch * view / (RubberGive * std::max(1.0f, view - std::abs(stretch)));
}

}  // namespace

bool ScrollView::HasContent() const {
    return _content;
}

void ScrollView::SetContent(SceneObject* content) {
    _content = content;
}

SceneObject& ScrollView::Viewport() const {
    return _viewport ? *_viewport : GetObject();
}

Vec2 ScrollView::NormalizedPosition() const {
    Layout::Flush();
    Vec2 position(0);
    for (const Axis axis : BothAxes) {
        const Travel travel = TravelOn(axis);
        // Content with nowhere to go reports 0, which also avoids dividing by a length of zero.
        if (travel.Length() > RestDistance)
            position = WithAlong(position, axis, (travel.max - PositionOn(axis)) / travel.Length());
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (const Axis axis : BothAxes) SetNormalizedPosition(axis, Along(position, axis));
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    Layout::Flush();
    const Travel travel = TravelOn(axis);
    const float goal = travel.max - position * travel.Length();
    // A goal that is not finite is dropped, and one that is already reached leaves a fling
    // running.
    if (!std::isfinite(goal) || Approximately(goal, PositionOn(axis))) return;
    MoveTo(axis, goal);
    Velocity = WithAlong(Velocity, axis, 0);
}

void ScrollView::StopMovement() {
    Velocity = _wheelOwed = Vec2(0);
}

Scrollbar* ScrollView::GetScrollbar(Axis axis) const {
    return axis == Axis::Horizontal ? _horizontalScrollbar : _verticalScrollbar;
}

void ScrollView::SetScrollbar(Axis axis, Scrollbar* scrollbar) {
    Weak<Scrollbar>& held = axis == Axis::Horizontal ? _horizontalScrollbar : _verticalScrollbar;
    if (held) held->OnValueChanged.RemoveAll(this);
    // Clearing what was announced makes the next `LateUpdate` fill in the new scrollbar even if
    // nothing has moved.
    if (held != scrollbar) _announced = {};
    held = scrollbar;
    if (held) held->OnValueChanged.Add(this, [this, axis](float value) { SetNormalizedPosition(axis, value); });
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!_content || !Draggable) return;
    StopMovement();
    _drag = Drag{event.id, Vec2(0)};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_drag || _drag->finger != event.id) return;
    const Vec2 before = _content->AnchoredPosition();
    for (const Axis axis : BothAxes) {
        if (Scrolls(axis)) DragBy(axis, Along(event.DeltaIn(*_content->Parent()), axis));
    }
    // Counts what the content really moved, after any resistance, so that a fling leaves at the
    // content's speed and not the finger's.
    _drag->moved += _content->AnchoredPosition() - before;
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (!_drag || _drag->finger != event.id) return;
    // Movement since the last frame still counts. Without any, the speed is left alone, since a
    // zero here would slow the fling once more.
    if (_drag->moved != Vec2(0)) TrackFinger(Time::UnscaledDelta());
    if (event.interrupted) StopMovement();
    _drag.reset();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!Draggable) return;
    // Most mice have only the one wheel, which then serves a sideways list as well.
    const Vec2 notches = Vertical ? -event.scroll : Vec2(event.scroll.y - event.scroll.x, 0);
    Velocity = Vec2(0);
    _wheelOwed += notches * Vec2(Horizontal, Vertical) * WheelStep;
}

bool ScrollView::CatchPress() {
    // Read before `StopMovement` clears it.
    const bool caught = glm::length(Velocity) > CatchSpeed;
    StopMovement();
    return caught;
}

bool ScrollView::SuitsDrag(Vec2 direction) const {
    return Draggable && (std::abs(direction.x) > std::abs(direction.y) ? Horizontal : Vertical);
}

void ScrollView::WhenEnabled() {
    // Setting each scrollbar again subscribes to those that came from content. The old
    // subscription goes first, so enabling twice does not double it.
    for (const Axis axis : BothAxes) SetScrollbar(axis, GetScrollbar(axis));
}

void ScrollView::WhenDisabled() {
    _drag.reset();
    StopMovement();
}

void ScrollView::LateUpdate() {
    if (!_content) return;
    Layout::Flush();
    const float seconds = Time::UnscaledDelta();
    // A derived view may keep the end of a drag to itself.
    if (!Input::Current().IsPressed()) _drag.reset();
    if (_drag) TrackFinger(seconds);
    for (const Axis axis : BothAxes) {
        if (_drag || !Scrolls(axis)) continue;
        FollowWheel(axis, seconds);
        Coast(axis, seconds);
    }
    AnnounceChange();
}

Rect ScrollView::ViewRect() const {
    const SceneObject& viewport = Viewport();
    const SceneObject& space = *_content->Parent();
    Rect rect = viewport.LocalRect();
    // Going through the world would fail while a window is scaled to nothing.
    if (&viewport == &space) return rect;
    return {space.InverseTransformPoint(viewport.TransformPoint(rect.min)),
            space.InverseTransformPoint(viewport.TransformPoint(rect.max))};
}

Rect ScrollView::ContentRect() const {
    const Affine toParent = _content->LocalToParent();
    const Rect rect = _content->LocalRect();
    return {toParent.Point(rect.min), toParent.Point(rect.max)};
}

ScrollView::Travel ScrollView::TravelOn(Axis axis) const {
    const Rect view = ViewRect();
    const Rect content = ContentRect();
    const float hidden = Along(content.Size() - view.Size(), axis);
    // The position at which the near edges meet. With the view from 0 to 100 and content from -50
    // to 250 at position 0, it is 50, and the travel is -150 to 50.
    const float atStart = PositionOn(axis) + Along(view.min - content.min, axis);
    if (hidden > 0) return {atStart - hidden, atStart};
    // Here `hidden` is zero or negative, the free room: 40 free with a pivot of 0.5 rests 20
    // beyond the start.
    const float rest = atStart - hidden * Along(_content->Pivot(), axis);
    return {rest, rest};
}

float ScrollView::PositionOn(Axis axis) const {
    return Along(_content->AnchoredPosition(), axis);
}

void ScrollView::MoveTo(Axis axis, float position) {
    _content->SetAnchoredPosition(WithAlong(_content->AnchoredPosition(), axis, position));
}

void ScrollView::DragBy(Axis axis, float distance) {
    const float position = PositionOn(axis);
    if (Movement == ScrollMovement::Unrestricted) return MoveTo(axis, position + distance);
    const Travel travel = TravelOn(axis);
    const float view = std::max(1.0f, Along(ViewRect().Size(), axis));
    // Going by the movement alone, not from where the drag began, lets the game shift the content under the finger.
    const float stretch = travel.Excess(position);
    // Undoes the resistance before adding the movement, so that it is not applied twice. In a view
    // of 1000, content stretched by 99 counts as a pull of 200; a further 100 makes 300, which
    // shows as about 142.
    const float pulledTo = position - stretch + PullFor(stretch, view) + distance;
    const float pull = travel.Excess(pulledTo);
    MoveTo(axis, pulledTo - pull + (Movement == ScrollMovement::Elastic ? Stretch(pull, view) : 0));
}

void ScrollView::TrackFinger(float seconds) {
    const Vec2 moved = std::exchange(_drag->moved, Vec2(0));
    // At 60 frames a second about 61% of the old speed stays each frame. That smooths uneven
    // input, and a finger that rests before lifting lets the speed die away.
    if (Inertia && seconds > 0) Velocity = Lerp(moved / seconds, Velocity, std::exp(-FingerRate * seconds));
}

void ScrollView::Coast(Axis axis, float seconds) {
    const Travel travel = TravelOn(axis);
    float position = PositionOn(axis);
    float speed = Along(Velocity, axis);
    const float excess = travel.Excess(position);

    if (Movement == ScrollMovement::Elastic && std::abs(excess) > RestDistance) {
        // A critically damped spring, solved exactly so that a long frame cannot upset it.
        const float drive = (speed + SpringRate * excess) * seconds;
        const float decay = std::exp(-SpringRate * seconds);
        position += (excess + drive) * decay - excess;
        speed = (speed - SpringRate * drive) * decay;
        if (std::abs(travel.Excess(position)) <= RestDistance) {
            // Finishes exactly on the end, which the spring alone would only draw nearer to.
            position -= travel.Excess(position);
            speed = 0;
        }
    } else {
        // A rate of 0.1 keeps about 96% of the speed over a sixtieth of a second. Raising it to
        // the time makes the loss independent of the frame rate.
        speed = Inertia && std::abs(speed) > RestSpeed ? speed * std::pow(DecelerationRate, seconds) : 0;
        position += speed * seconds;
    }
    if (Movement == ScrollMovement::Clamped && std::abs(travel.Excess(position)) > RestDistance) {
        position -= travel.Excess(position);
        speed = 0;
    }
    MoveTo(axis, position);
    Velocity = WithAlong(Velocity, axis, speed);
}

void ScrollView::FollowWheel(Axis axis, float seconds) {
    const float owed = Along(_wheelOwed, axis);
    if (owed == 0) return;
    // Pays about 26% of the debt in a sixtieth of a second, so a notch of 160 starts with some 41
    // units. The last bit is paid whole, or the debt would never end.
    const float step = std::abs(owed) < RestDistance ? owed : owed * (1 - std::exp(-WheelRate * seconds));
    const float position = PositionOn(axis) + step;
    const float excess = Movement == ScrollMovement::Unrestricted ? 0 : TravelOn(axis).Excess(position);
    MoveTo(axis, position - excess);
    // Meeting an end cancels the rest, even with elastic movement: the wheel does not stretch the
    // content.
    _wheelOwed = WithAlong(_wheelOwed, axis, excess == 0 ? owed - step : 0);
}

void ScrollView::AnnounceChange() {
    const std::array rects{ViewRect(), ContentRect()};
    if (std::exchange(_announced, rects) == rects) return;
    const Vec2 position = NormalizedPosition();
    for (const Axis axis : BothAxes) {
        Scrollbar* scrollbar = GetScrollbar(axis);
        if (!scrollbar) continue;
        scrollbar->SetVisibleShare(Along(rects[0].Size(), axis) / std::max(1.0f, Along(rects[1].Size(), axis)));
        // Without notifying, or the scrollbar could call back into `SetNormalizedPosition` and
        // stop a fling.
        scrollbar->SetValueWithoutNotify(Along(position, axis));
    }
    OnValueChanged(position);
}

DESCRIBE(ScrollMovement) {
    using enum ScrollMovement;
    type.Value("Elastic", Elastic).Value("Clamped", Clamped).Value("Unrestricted", Unrestricted);
}

DESCRIBE(ScrollView) {
    type.Field("content", &ScrollView::_content)
        .Field("viewport", &ScrollView::_viewport)
        .Field("horizontal", &ScrollView::Horizontal)
        .Field("vertical", &ScrollView::Vertical)
        .Field("draggable", &ScrollView::Draggable)
        .Field("movement", &ScrollView::Movement)
        .Field("inertia", &ScrollView::Inertia)
        .Field("decelerationRate", &ScrollView::DecelerationRate)
        .Field("horizontalScrollbar", &ScrollView::_horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollView::_verticalScrollbar);
}

}  // namespace Fernhollow::Engine
