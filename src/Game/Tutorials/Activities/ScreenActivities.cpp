/*
 * Brings a step to its end on a given gameplay screen, either by asking for the switch or by
 * waiting for it to happen. Both ways check whether that screen is already the current one, and
 * then complete without a switch.
 */
#include "Game/Tutorials/Activities/ScreenActivities.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/Game/IGameStateController.h"

namespace Fernhollow {

Task<> ChangeGameStateActivity::SwitchWhenFree() {
    // A request made during another switch would be dropped, and its callback with it.
    co_await Until([this] { return !_gameState.Switching(); });

    const MultiEnum& screen = GetSettings<ChangeGameStateActivitySettings>()->TargetState;
    // The check comes after the wait, because the switch that was running may have led to this
    // very screen.
    if (_gameState.CheckGameplayType(screen)) {
        InvokeComplete();
    } else {
        // The callback holds a Ref and not a bare this, so that the activity is still there when
        // the switch is over.
        _gameState.SwitchGame(screen, true, [self = Ref<ChangeGameStateActivity>(this)] { self->InvokeComplete(); });
    }
}

void WaitWhileGameplayChangedActivity::Start() {
    _gameState.OnGameplayChanged.Add(this, &WaitWhileGameplayChangedActivity::CheckScreen);
    // The screen may be the right one already, and then no change need come to complete the step.
    CheckScreen();
}

void WaitWhileGameplayChangedActivity::End() {
    _gameState.OnGameplayChanged.RemoveAll(this);
}

void WaitWhileGameplayChangedActivity::CheckScreen() {
    const MultiEnum& screen = GetSettings<WaitWhileGameplayChangedActivitySettings>()->GameplayType;
    if (_gameState.CheckGameplayType(screen)) InvokeComplete();
}

DESCRIBE(ChangeGameStateActivity) {}
DESCRIBE(ChangeGameStateActivitySettings) {
    type.Field("TargetState", &ChangeGameStateActivitySettings::TargetState);
}

DESCRIBE(WaitWhileGameplayChangedActivity) {}
DESCRIBE(WaitWhileGameplayChangedActivitySettings) {
    type.Field("GameplayType", &WaitWhileGameplayChangedActivitySettings::GameplayType);
}

}  // namespace Fernhollow
