/*
 * Keeps the gameplay screens by type and shows the one that is requested. Construct collects the
 * screens and hides them all; from its start the component listens to the controller, and answers
 * each request by swapping screens, passing the parameter on and completing the request in the
 * same call.
 */
#include "Subsystem/Game/GameplayScreenSwitch.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void GameplayScreenSwitch::Construct(GameStateController& gameStateController) {
    _gameStateController = gameStateController;
    if (_screens.empty()) {
        for (const auto& child : GetObject().Children()) {
            if (auto* screen = child->GetComponent<ScreenView>()) _screens.emplace_back(screen);
        }
    }
    // Emptied first so that constructing again rebuilds the map from the list.
    _screensByType.clear();
    for (const auto& screen : _screens) {
        _screensByType.Add(screen->Type(), screen);
        screen->SetActive(false);
    }
}

void GameplayScreenSwitch::WhenStarted() {
    _gameStateController->OnScreenSwitching.Add(this, &GameplayScreenSwitch::OnScreenSwitching);
}

void GameplayScreenSwitch::OnScreenSwitching(ScreenSwitch& request) {
    ScreenView* screen = _screensByType.ValueOr(request.Type);
    // Returning without accepting makes the controller undo the switch.
    if (!screen) return Log::Error("Screen with type: {0} not found", request.Type.EnumValue);

    // Hiding comes before showing, so a request for the screen that is already current leaves it
    // active.
    if (_currentItem) _currentItem->SetActive(false);
    _currentItem = screen;
    screen->SetActive(true);
    screen->SetParam(request.Param, false);
    // Accepts and completes in one go, after the parameter is set, so the callback runs with the
    // screen ready.
    request.Accept()();
}

DESCRIBE(GameplayScreenSwitch) {
    type.Field("_screens", &GameplayScreenSwitch::_screens);
}

}  // namespace Fernhollow
