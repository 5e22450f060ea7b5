/*
 * Subscribes the derived class's ShowPage to the HUD's page event, so each page shown reaches it.
 */
#include "sandbox/Pets/PageLinks.h"

#include "Engine/Reflection/Describe.h"
#include "Game/Pets/HUD/PetHUDController.h"

namespace Fernhollow {

void PageLinks::WhenWoken() {
    _hud->OnPageShown.Add(this, &PageLinks::ShowPage);
}

DESCRIBE(PageLinks) {
    type.Field("_hud", &PageLinks::_hud);
}

}  // namespace Fernhollow
