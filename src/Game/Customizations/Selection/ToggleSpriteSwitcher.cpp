/*
 * Keeps an image matched to its toggle, from waking on and at each change.
 */
#include "Game/Customizations/Selection/ToggleSpriteSwitcher.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ToggleSpriteSwitcher::WhenWoken() {
    Toggle->OnValueChanged.Add(this, &ToggleSpriteSwitcher::Show);
    // The event tells only of later changes, so the state at the start is drawn by hand.
    Show(Toggle->IsOn());
}

DESCRIBE(ToggleSpriteSwitcher) {
    type.Field("Image", &ToggleSpriteSwitcher::Image).Field("Toggle", &ToggleSpriteSwitcher::Toggle);
    type.Field("SpriteOn", &ToggleSpriteSwitcher::SpriteOn).Field("SpriteOff", &ToggleSpriteSwitcher::SpriteOff);
}

}  // namespace Fernhollow
