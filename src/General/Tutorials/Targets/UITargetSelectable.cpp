/*
 * Registers a control as a target and passes on a button's clicks, or a toggle's coming on, as
 * OnInteract.
 */
#include "General/Tutorials/Targets/UITargetSelectable.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Engine/Widgets/Controls/Toggle.h"

namespace Fernhollow {

void UITargetSelectable::WhenWoken() {
    if (!Target) Target = GetObject().GetComponent<Selectable>();
    BaseUITarget::WhenWoken();
    if (auto* button = Cast<Button>(Target)) button->OnClick.Add(this, [this] { OnInteract(); });
    if (auto* toggle = Cast<Toggle>(Target)) {
        toggle->OnValueChanged.Add(this, [this](bool isOn) {
            if (isOn) OnInteract();
        });
    }
}

void UITargetSelectable::RemoveFromManager() {
    // The handlers go with the registration. WhenWoken alone adds them, so a call before
    // destruction would silence OnInteract even if the target were registered again.
    BaseUITarget::RemoveFromManager();
    if (auto* button = Cast<Button>(Target)) button->OnClick.RemoveAll(this);
    if (auto* toggle = Cast<Toggle>(Target)) toggle->OnValueChanged.RemoveAll(this);
}

DESCRIBE(UITargetSelectable) {
    type.Field("Target", &UITargetSelectable::Target);
}

}  // namespace Fernhollow
