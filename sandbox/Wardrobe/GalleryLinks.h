#pragma once

#include "Engine/Scene/Component.h"

namespace Fernhollow {

class CollectedPetsController;
class CustomizationMediator;
class GameStateController;
class HUDManager;

/// Opens the wardrobe's screen on its gallery, and leads from there to a pet's page and back.
class GalleryLinks final : public Component {
public:
    void Construct(GameStateController& game, HUDManager& hudManager);

private:
    friend Description<GalleryLinks>;

    void WhenWoken() override;
    void HandleGameplayChanged();

    Weak<CustomizationMediator> _screen;
    Weak<CollectedPetsController> _gallery;
    Weak<GameStateController> _game;
    Weak<HUDManager> _hudManager;
};

}  // namespace Fernhollow
