/*
 * Ties a tab to a gameplay screen in both directions. Turning the tab on asks the controller for
 * the screen, and a change to that screen turns the tab on.
 */
#include "Subsystem/Game/ToggleGameState.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ToggleGameState::OnPointerClick(const PointerEvent& event) {
    if (!_gameStateController->Switching()) Toggle::OnPointerClick(event);
}

void ToggleGameState::WhenStarted() {
    OnValueChanged.Add(this, &ToggleGameState::HandleClick);
    _gameStateController->OnGameplayChanged.Add(this, &ToggleGameState::HandleGameplayChanged);
}

void ToggleGameState::HandleClick(bool isOn) {
    const MultiEnum& current = _gameStateController->CurrentGameplay();
    // When HandleGameplayChanged turns the tab on, its screen is already current, so this ends the
    // exchange instead of asking for another switch.
    if (!isOn || current.EnumValue.empty() || current == Type) return;
    _gameStateController->SwitchGame(Type);
    // Done without notice, so that HandleClick is not entered again.
    SetIsOnWithoutNotify(true);
}

void ToggleGameState::HandleGameplayChanged() {
    if (!IsOn() && _gameStateController->CheckGameplayType(Type)) SetIsOn(true);
}

DESCRIBE(ToggleGameState) {
    type.Field("Type", &ToggleGameState::Type);
}

}  // namespace Fernhollow
