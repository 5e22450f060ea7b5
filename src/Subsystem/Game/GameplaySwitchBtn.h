#pragma once

#include "Engine/Widgets/Controls/Button.h"
#include "Subsystem/Game/IGameStateController.h"

namespace Fernhollow {

/// Makes a button lead to a gameplay screen.
class GameplaySwitchBtn final : public Component {
public:
    void Construct(IGameStateController& gameStateController);

    Weak<Button> button;
    MultiEnum gameplayType;

private:
    void Switch() const { _gameStateController->SwitchGame(gameplayType); }

    Weak<IGameStateController> _gameStateController;
};

}  // namespace Fernhollow
