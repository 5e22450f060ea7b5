#pragma once

#include "Architecture/Patterns/MultiEnum.h"
#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

namespace Fernhollow {

class IGameStateController;

/// True while a certain gameplay screen is the current one.
class GameStateCondition final : public ConditionBehaviour {
public:
    explicit GameStateCondition(IGameStateController& gameState) : _gameState(gameState) {}

    bool Check() const override;

private:
    IGameStateController& _gameState;
};

class GameStateConditionSettings final : public ConditionSettingsFor<GameStateCondition> {
public:
    /// "Type" in content.
    MultiEnum screen;
};

}  // namespace Fernhollow
