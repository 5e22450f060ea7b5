/*
 * Changes the gameplay screen by asking the listeners for it. SwitchGame enters the new state,
 * then raises a request; if a listener accepts it, its completion runs the callback and ends the
 * switch, and if none does, the earlier screen and parameter are put back. Completion may come
 * while the request is being raised or later, and the switching flag stays set until then.
 */
#include "Subsystem/Game/GameStateController.h"

#include "Engine/Object/Guarded.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/UI/HUD/HUDManager.h"

namespace Fernhollow {

namespace {

// A screen that is not listed gives nothing, and Enter then leaves the HUD as it is.
std::optional<HUDType> HUDStateOf(const MultiEnum& screen) {
    using Screen = GameplayTypeExtended;
    if (screen == Screen::MERGE) return HUDType::Top | HUDType::BotMerge;
    if (screen == Screen::MAP) return HUDType::Top | HUDType::BotMap | HUDType::SettingsButton;
    for (const MultiEnum& other : {Screen::EXPEDITION, Screen::CUSTOMIZATIONS, Screen::SHOP, Screen::SOCIAL}) {
        if (screen == other) return HUDType::AllBasic;
    }
    return std::nullopt;
}

}  // namespace

std::function<void()> ScreenSwitch::Accept() {
    _accepted = true;
    // The captured reference keeps the request alive for a listener that completes it after
    // SwitchGame has returned.
    return [self = Ref<ScreenSwitch>(this)] { self->OnCompleted(); };
}

GameStateController::GameStateController(IGameMediator* gameMediator, HUDManager& hudManager)
    : _gameMediator(gameMediator), _hudManager(hudManager) {}

void GameStateController::SwitchGame(MultiEnum state, bool closeWindows, std::function<void()> callback, Value param) {
    // Sets the flag and tests its old value in one step.
    if (std::exchange(_switching, true)) return;
    const MultiEnum previous = _currentGameplay;
    const Value previousParam = _param;
    Enter(state, param);

    const auto request = New<ScreenSwitch>(state, param);
    // Has to be added before the request is raised, because a listener may complete it at once, as
    // GameplayScreenSwitch does.
    request->OnCompleted.Add(this, [this, callback] { Complete(callback); });
    OnScreenSwitching.RaiseGuarded(*request);
    if (!request->IsAccepted()) {
        Enter(previous, previousParam);
        _switching = false;
        return;
    }

    OnGameplayChanged();
    if (_gameMediator) _gameMediator->GameStateSwitched(closeWindows);
}

void GameStateController::Enter(const MultiEnum& state, const Value& param) {
    _currentGameplay = state;
    _param = param;
    if (const auto hudState = HUDStateOf(state)) _hudManager.SetState(*hudState);
}

void GameStateController::Complete(const std::function<void()>& callback) {
    if (callback) Guarded(callback);
    // Cleared after the callback, so a switch asked for from inside the callback is still dropped.
    _switching = false;
}

DESCRIBE(GameStateController) {}

}  // namespace Fernhollow
