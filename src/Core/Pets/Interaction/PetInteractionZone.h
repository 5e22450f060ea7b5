#pragma once

#include "Core/Pets/Settings/PetInteractionsSettings.h"
#include "Engine/Widgets/Controls/Selectable.h"

namespace Fernhollow {

/// A part of a pet that can be touched. A touch that ends before the hold time is a tap, however far it moved; one that
/// lasts is a drag if it has travelled far enough by then, and otherwise a hold.
class PetInteractionZone final : public Selectable, public IDragHandler {
public:
    Event<> OnTap;
    Event<> OnHold;
    Event<> OnDragged;

    void SetSettings(float holdTime, float dragDistance);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    Routine AwaitHold();

    float _holdTime = PetInteractionsSettings::DefaultHoldTime;
    float _dragDistance = PetInteractionsSettings::DefaultDragDistance;
    Routine _holdRoutine;
    bool _hold = false;
    bool _drag = false;
    /// The length of the whole path, so that stroking to and fro counts.
    float _currentDragDistance = 0;
    Vec2 _prevDragPosition{0};
};

}  // namespace Fernhollow
