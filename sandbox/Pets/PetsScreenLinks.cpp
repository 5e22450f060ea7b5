/*
 * Reacts to each change of gameplay: when the pets screen is the current one, sets the HUD and
 * repeats the opening arguments to the screen with scrolling asked for.
 */
#include "sandbox/Pets/PetsScreenLinks.h"

#include "Engine/Reflection/Describe.h"
#include "Game/Pets/Screen/PetsView.h"
#include "Subsystem/Game/GameStateController.h"
#include "Subsystem/UI/HUD/HUDManager.h"

namespace Fernhollow {

void PetsScreenLinks::Construct(GameStateController& game, HUDManager& hudManager) {
    _game = game;
    _hudManager = hudManager;
    game.OnGameplayChanged.Add(this, &PetsScreenLinks::HandleGameplayChanged);
}

void PetsScreenLinks::HandleGameplayChanged() {
    // The event comes for other screens too, and their HUD state must be left alone.
    if (!_game->CheckGameplayType(_screen->Type())) return;
    _hudManager->SetState(HUDType::Top | HUDType::SettingsButton);
    // The game's screen switch never asks a screen to scroll.
    if (const auto* args = _game->Param().As<PetsView::Args>()) {
        _screen->SetParam(PetsView::Args{.PetID = args->PetID, .RoomID = args->RoomID}, true);
    }
}

DESCRIBE(PetsScreenLinks) {
    type.Field("_screen", &PetsScreenLinks::_screen);
}

}  // namespace Fernhollow
