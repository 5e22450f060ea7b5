#pragma once

#include "Engine/Object/OrderedMap.h"
#include "Subsystem/Game/GameStateController.h"
#include "Subsystem/Game/ScreenView.h"

namespace Fernhollow {

/// Shows the requested screen at once and hides the one before.
class GameplayScreenSwitch final : public Component {
public:
    void Construct(GameStateController& gameStateController);

private:
    friend Description<GameplayScreenSwitch>;

    void WhenStarted() override;
    void OnScreenSwitching(ScreenSwitch& request);

    /// Without a list, the screens are the object's children.
    std::vector<Weak<ScreenView>> _screens;
    Weak<GameStateController> _gameStateController;
    OrderedMap<MultiEnum, Weak<ScreenView>> _screensByType;
    Weak<ScreenView> _currentItem;
};

}  // namespace Fernhollow
