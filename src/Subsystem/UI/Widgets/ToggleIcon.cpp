/*
 * Sets the icon's alpha from the toggle, at the start and again on each change.
 */
#include "Subsystem/UI/Widgets/ToggleIcon.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Widgets/Controls/Toggle.h"

namespace Fernhollow {

void ToggleIcon::WhenStarted() {
    // Without this the icon would keep the alpha it was made with until the first change.
    Show(Toggle->IsOn());
    Toggle->OnValueChanged.Add(this, &ToggleIcon::Show);
}

void ToggleIcon::Show(bool on) {
    Icon->SetAlpha(on ? OnAlpha : OffAlpha);
}

DESCRIBE(ToggleIcon) {
    type.Field("Toggle", &ToggleIcon::Toggle)
        .Field("Icon", &ToggleIcon::Icon)
        .Field("OnAlpha", &ToggleIcon::OnAlpha)
        .Field("OffAlpha", &ToggleIcon::OffAlpha);
}

}  // namespace Fernhollow
