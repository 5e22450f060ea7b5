#pragma once

#include "Engine/Widgets/Controls/Toggle.h"
#include "Subsystem/Game/IGameStateController.h"

namespace Fernhollow {

/// A tab that leads to a gameplay screen, and comes on when that screen is reached in any other way.
class ToggleGameState final : public Toggle {
public:
    void Construct(IGameStateController& gameStateController) { _gameStateController = gameStateController; }
    /// Ignored during a switch.
    void OnPointerClick(const PointerEvent& event) override;

    MultiEnum Type;

private:
    void WhenStarted() override;
    void HandleClick(bool isOn);
    void HandleGameplayChanged();

    Weak<IGameStateController> _gameStateController;
};

}  // namespace Fernhollow
