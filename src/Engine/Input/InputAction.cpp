/*
 * While enabled, an action listens to the raw touch events of `Input` and reduces them to its own
 * three events for the one finger in `_finger`. A press may set `_holdEnds`, which `CheckHold`
 * compares with the clock in the input phase. Lifting the finger and disabling the action both
 * finish in `EndPress`.
 */
#include "Engine/Input/InputAction.h"

#include "Engine/Input/Input.h"
#include "Engine/Input/InputActionShield.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Runtime.h"
#include "Engine/System/Time/Time.h"

namespace Fernhollow::Engine {

void InputAction::Enable() {
    // Enabling twice must not subscribe twice, or each touch would be handled twice.
    if (std::exchange(_enabled, true)) return;
    Input& input = Input::Current();
    input.OnPressed.Add(this, &InputAction::HandlePressed);
    input.OnMoved.Add(this, &InputAction::HandleMoved);
    input.OnReleased.Add(this, &InputAction::HandleReleased);
    Runtime::On(Phase::Input).Add(this, &InputAction::CheckHold);
}

void InputAction::Disable() {
    if (!std::exchange(_enabled, false)) return;
    Input& input = Input::Current();
    input.OnPressed.RemoveAll(this);
    input.OnMoved.RemoveAll(this);
    input.OnReleased.RemoveAll(this);
    Runtime::On(Phase::Input).RemoveAll(this);
    EndPress();
}

Vec2 InputAction::ReadPosition() const {
    return Input::Current().PointerPosition();
}

void InputAction::HandlePressed(const Touch& touch) {
    // `Input` stores a touch before it raises the event, so a size of 1 means that no other finger
    // is down.
    if (!_enabled || Input::Current().Touches().size() != 1 || InputActionShield::Covers(touch.position)) return;
    _finger = touch.id;
    if (Control != InputControl::Press) return;
    // Pressed at 10.0 with a `HoldTime` of 0.6, it performs at the first check from 10.6 on. This
    // is set before `Started`, so that a listener disabling the action there clears it too.
    if (HoldTime > 0) _holdEnds = Time::Unscaled() + HoldTime;
    Started();
}

void InputAction::HandleMoved(const Touch& touch) {
    if (_finger == touch.id && Control == InputControl::Position) Performed();
}

void InputAction::HandleReleased(const Touch& touch) {
    if (_finger == touch.id) EndPress();
}

void InputAction::CheckHold() {
    if (!_holdEnds || Time::Unscaled() < *_holdEnds) return;
    // Cleared before the event, so that one press performs only once.
    _holdEnds.reset();
    Performed();
}

void InputAction::EndPress() {
    _holdEnds.reset();
    // The finger is forgotten before `Canceled` is raised, so a listener that calls `Disable` does
    // not raise it again. A `Position` action ends silently.
    if (std::exchange(_finger, std::nullopt) && Control == InputControl::Press) Canceled();
}

InputAction& InputActionSet::FindAction(std::string_view name) const {
    for (const auto& action : Actions) {
        if (action->Name == name) return *action;
    }
    throw std::invalid_argument(fmt::format("There is no input action named \"{}\"", name));
}

DESCRIBE(InputControl) {
    type.Value("Press", InputControl::Press).Value("Position", InputControl::Position);
}

DESCRIBE(InputAction) {
    type.Field("name", &InputAction::Name)
        .Field("control", &InputAction::Control)
        .Field("holdTime", &InputAction::HoldTime);
}

DESCRIBE(InputActionSet) {
    type.Field("actions", &InputActionSet::Actions);
}

}  // namespace Fernhollow::Engine
