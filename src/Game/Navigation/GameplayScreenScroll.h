#pragma once

#include "Game/Navigation/HorizontalScreenScroll.h"

namespace Fernhollow {

class BoardsManager;
class GameStateController;
class ScreenSwitch;

/// Slides to the requested gameplay screen, where `GameplayScreenSwitch` would swap it in.
class GameplayScreenScroll final : public HorizontalScreenScroll {
public:
    void Construct(GameStateController& gameStateController, BoardsManager& boardsManager);

private:
    void WhenStarted() override;
    void OnScreenSwitching(ScreenSwitch& request);
    IGameplayScrollItem* ItemOfType(const MultiEnum& type) const;
    void HandleScrollComplete();

    Weak<GameStateController> _gameStateController;
    Weak<BoardsManager> _boardsManager;
};

}  // namespace Fernhollow
