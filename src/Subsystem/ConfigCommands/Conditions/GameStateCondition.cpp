/*
 * Passes the screen from its settings to the game state controller at each check, and returns the
 * controller's answer as it is.
 */
#include "Subsystem/ConfigCommands/Conditions/GameStateCondition.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/Game/IGameStateController.h"

namespace Fernhollow {

bool GameStateCondition::Check() const {
    return _gameState.CheckGameplayType(GetSettings<GameStateConditionSettings>()->screen);
}

DESCRIBE(GameStateCondition) {}
DESCRIBE(GameStateConditionSettings) {
    type.Field("Type", &GameStateConditionSettings::screen);
}

}  // namespace Fernhollow
