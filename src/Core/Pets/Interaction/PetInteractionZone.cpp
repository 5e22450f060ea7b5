/*
 * Sorts a touch into tap, hold or drag with a routine started on press. When the routine ends it
 * reports a drag or a hold and sets _hold, so that the release adds nothing; an earlier release
 * stops it.
 */
#include "Core/Pets/Interaction/PetInteractionZone.h"

#include "Engine/Async/Wait.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void PetInteractionZone::SetSettings(float holdTime, float dragDistance) {
    _holdTime = holdTime;
    _dragDistance = dragDistance;
}

void PetInteractionZone::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    _hold = _drag = false;
    _currentDragDistance = 0;
    _prevDragPosition = event.position;
    _holdRoutine.Stop();
    _holdRoutine = AwaitHold();
}

void PetInteractionZone::OnDrag(const PointerEvent& event) {
    // The exchange yields the old position while storing the new one. Moving 10 out and 10 back
    // adds 20.
    _currentDragDistance += glm::distance(std::exchange(_prevDragPosition, event.position), event.position);
    if (_currentDragDistance >= _dragDistance && !_hold) _drag = true;
}

void PetInteractionZone::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    if (_hold) return;
    _holdRoutine.Stop();
    // An interrupted touch reports nothing.
    if (!event.interrupted) OnTap();
}

Routine PetInteractionZone::AwaitHold() {
    co_await Seconds(_holdTime);
    _hold = true;
    (_drag ? OnDragged : OnHold)();
}

DESCRIBE(PetInteractionZone) {}

}  // namespace Fernhollow
