/*
 * Switches a button between its locked and open states, changing picture and interactivity
 * together.
 */
#include "Game/Unlocks/ButtonBottomHUDView.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Widgets/Controls/Selectable.h"

namespace Fernhollow {

void ButtonBottomHUDView::SetLock(bool isLocked) {
    toggle->SetInteractable(!isLocked);
    icon->SetSprite(isLocked ? lockView : defaultView);
    // The size follows the sprite, so this has to come after the change; otherwise the new picture
    // would keep the old one's size.
    icon->SetNativeSize();
}

DESCRIBE(ButtonBottomHUDView) {
    using Self = ButtonBottomHUDView;
    type.Field("toggle", &Self::toggle)
        .Field("icon", &Self::icon)
        .Field("defaultView", &Self::defaultView)
        .Field("lockView", &Self::lockView);
}

}  // namespace Fernhollow
