/*
 * Joins a gallery and a customization screen through their events. A gameplay change to the
 * screen's own type sets the HUD and shows the gallery; clicks in the gallery are passed on to the
 * screen, and the screen's back click shows the gallery again.
 */
#include "sandbox/Wardrobe/GalleryLinks.h"

#include "Engine/Reflection/Describe.h"
#include "Game/Customizations/CustomizationMediator.h"
#include "Game/Customizations/CustomizationScrollController.h"
#include "Game/Customizations/Gallery/CollectedPetsController.h"
#include "Subsystem/Game/GameStateController.h"
#include "Subsystem/UI/HUD/HUDManager.h"

namespace Fernhollow {

void GalleryLinks::Construct(GameStateController& game, HUDManager& hudManager) {
    _game = game;
    _hudManager = hudManager;
    game.OnGameplayChanged.Add(this, &GalleryLinks::HandleGameplayChanged);
}

void GalleryLinks::WhenWoken() {
    _screen->GetCustomizationScrollController().BackClicked.Add(_gallery, &CollectedPetsController::Show);
    _gallery->SlotClicked.Add(this, [this](Slot& room) { _screen->OnSlotClicked(room); });
    _gallery->PetClicked.Add(this, [this](PetCustomizationData& pet) {
        // A pet click hides the gallery before the screen handles it, while a slot click is only
        // passed on.
        _gallery->Hide();
        _screen->OnPetClicked(pet);
    });
}

void GalleryLinks::HandleGameplayChanged() {
    // The event carries no type, so changes to other gameplay are filtered out here.
    if (!_game->CheckGameplayType(_screen->Type())) return;
    _hudManager->SetState(HUDType::Top | HUDType::SettingsButton);
    _gallery->Show();
}

DESCRIBE(GalleryLinks) {
    type.Field("_screen", &GalleryLinks::_screen).Field("_gallery", &GalleryLinks::_gallery);
}

}  // namespace Fernhollow
