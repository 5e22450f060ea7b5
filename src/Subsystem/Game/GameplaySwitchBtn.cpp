/*
 * Connects a button's click to a switch to its gameplay screen, leaving the other arguments at
 * their defaults.
 */
#include "Subsystem/Game/GameplaySwitchBtn.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void GameplaySwitchBtn::Construct(IGameStateController& gameStateController) {
    _gameStateController = gameStateController;
    // Without this, constructing twice would make one click ask twice.
    button->OnClick.RemoveAll(this);
    button->OnClick.Add(this, &GameplaySwitchBtn::Switch);
}

DESCRIBE(GameplaySwitchBtn) {
    type.Field("button", &GameplaySwitchBtn::button).Field("gameplayType", &GameplaySwitchBtn::gameplayType);
}

}  // namespace Fernhollow
