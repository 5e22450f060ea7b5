#pragma once

#include "Engine/Scene/Component.h"

namespace Fernhollow {

class GameStateController;
class HUDManager;
class PetsView;

/// Fits the pets screen into the game: it clears the bottom bars away, and turns to the page that it was opened for.
class PetsScreenLinks final : public Component {
public:
    void Construct(GameStateController& game, HUDManager& hudManager);

private:
    friend Description<PetsScreenLinks>;

    void HandleGameplayChanged();

    Weak<PetsView> _screen;
    Weak<GameStateController> _game;
    Weak<HUDManager> _hudManager;
};

}  // namespace Fernhollow
