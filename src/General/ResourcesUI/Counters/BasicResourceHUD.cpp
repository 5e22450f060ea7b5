/*
 * Sets up the icon and the button of a resource counter and gives subclasses a common way to write
 * numbers. `Construct` must come before `Init`, which looks the resource up in the manager.
 */
#include "General/ResourcesUI/Counters/BasicResourceHUD.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "General/ResourcesUI/Counters/TickingNumber.h"

namespace Fernhollow {

void BasicResourceHUD::Construct(UIManager& uiManager, GameResourcesManager& resources) {
    _uiManager = uiManager;
    _resources = resources;
}

void BasicResourceHUD::Init() {
    // Hooked up before the icon is checked, so a counter without an icon can still open its
    // window.
    if (button) button->OnClick.Add(this, &BasicResourceHUD::ShowWindow);
    if (!icon) return;
    const GameResourceLogic* resource = _resources->GetResource(type);
    icon->SetSprite(resource ? resource->icon.Get() : nullptr);
    // An unknown resource, or one without a sprite, hides the icon's object instead of leaving an
    // empty image.
    icon->GetObject().SetActive(icon->GetSprite() != nullptr);
}

void BasicResourceHUD::ShowWindow() {
    // A counter whose window type was left at `None` ignores the tap.
    if (targetWindow.type != UIWindowType::None) _uiManager->Show(targetWindow.type, targetWindow.model);
}

void BasicResourceHUD::ShowNumber(Label& label, int number) {
    if (auto* ticking = label.GetObject().GetComponent<TickingNumber>()) return ticking->Show(number);
    label.SetText(std::to_string(number));
}

DESCRIBE(TargetWindow) {
    type.Field("type", &TargetWindow::type).Field("model", &TargetWindow::model);
}

DESCRIBE(BasicResourceHUD) {
    type.Field("targetWindow", &BasicResourceHUD::targetWindow)
        .Field("type", &BasicResourceHUD::type)
        .Field("icon", &BasicResourceHUD::icon)
        .Field("button", &BasicResourceHUD::button);
}

}  // namespace Fernhollow
