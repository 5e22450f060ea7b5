/*
 * Resizes a rectangle by the pointer's step since the last event, measured in the canvas's own
 * space. A press has to come before the first drag, since it sets the point from which that first
 * step is counted.
 */
#include "Subsystem/DebugWindow/Widgets/ResizeKnob.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

void ResizeKnob::OnPointerDown(const PointerEvent& event) {
    _previousPointerPosition = event.PositionIn(*CanvasRectTransform);
}

void ResizeKnob::OnDrag(const PointerEvent& event) {
    const Vec2 position = event.PositionIn(*CanvasRectTransform);
    const Vec2 moved = position - std::exchange(_previousPointerPosition, position);
    // The edges stop where there is just room left for the handle.
    const Vec2 travel = glm::max(CanvasRectTransform->Size() - GetObject().Size(), Vec2(0));

    Vec2 lowerLeft = ResizeRectTransform->OffsetMin();
    Vec2 upperRight = ResizeRectTransform->OffsetMax();
    // The right offset is zero or negative and the bottom one zero or positive. `travel` is never
    // negative, which keeps the bounds of both clamps in order.
    upperRight.x = std::clamp(upperRight.x + moved.x, -travel.x, 0.0f);
    lowerLeft.y = std::clamp(lowerLeft.y + moved.y, 0.0f, travel.y);
    ResizeRectTransform->SetOffsets(lowerLeft, upperRight);
}

DESCRIBE(ResizeKnob) {
    type.Field("ResizeRectTransform", &ResizeKnob::ResizeRectTransform)
        .Field("CanvasRectTransform", &ResizeKnob::CanvasRectTransform);
}

}  // namespace Fernhollow
