/*
 * Turns a two-finger drag into zooming and moving the content, and leaves other drags to
 * `ScrollView`. `OnBeginDrag` chooses between the two, and `OnDrag` scales by the ratio of one
 * finger distance to the last.
 */
#include "Subsystem/UI/Widgets/ScrollRectWithZoom.h"

#include "Engine/Input/Input.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

namespace {

bool IsPinching() {
    return Input::Current().Touches().size() == 2;
}

float PinchDistance() {
    const auto& touches = Input::Current().Touches();
    return IsPinching() ? glm::distance(touches[0].position, touches[1].position) : 0;
}

}  // namespace

void ScrollRectWithZoom::SetScale(float scale) {
    Content().SetScale(Limited(scale));
}

void ScrollRectWithZoom::OnBeginDrag(const PointerEvent& event) {
    _initialDistance = PinchDistance();
    if (IsPinching()) {
        _isDragging = true;
    } else {
        ScrollView::OnBeginDrag(event);
    }
}

void ScrollRectWithZoom::OnDrag(const PointerEvent& event) {
    const float distance = PinchDistance();
    // Fingers going from 200 to 250 apart give a factor of 1.25. A zero on either side means there
    // were not two touches, so there is no ratio to take.
    if (distance > 0 && _initialDistance > 0) ChangeScale(distance / _initialDistance);
    _initialDistance = distance;

    if (!_isDragging) return ScrollView::OnDrag(event);
    Content().SetAnchoredPosition(Content().AnchoredPosition() + moveSpeed * event.DeltaIn(Viewport()));
}

void ScrollRectWithZoom::OnEndDrag(const PointerEvent& event) {
    _isDragging = false;
    _initialDistance = 0;
    ScrollView::OnEndDrag(event);
}

void ScrollRectWithZoom::ChangeScale(float factor) {
    const float before = Content().Scale().x;
    SetScale(before * factor);
    // Uses the scale actually reached, not `factor`: at 1.6 with a limit of 1.7, a factor of 1.25
    // moves the position by 1.0625 only.
    if (before > 0) Content().SetAnchoredPosition(Content().AnchoredPosition() * (Content().Scale().x / before));
}

DESCRIBE(ScrollRectWithZoom) {
    type.Field("minScale", &ScrollRectWithZoom::minScale)
        .Field("maxScale", &ScrollRectWithZoom::maxScale)
        .Field("moveSpeed", &ScrollRectWithZoom::moveSpeed);
}

}  // namespace Fernhollow
