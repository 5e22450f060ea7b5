/*
 * Puts the settings' template objects on the tutorial overlay, either one that is already up or
 * one that Start itself shows.
 */
#include "Game/Tutorials/Activities/TemplateActivities.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "General/Tutorials/Overlay/TutorialViewController.h"

namespace Fernhollow {

void AddTemplatesActivity::Start() {
    // The holes are added through the concrete controller, so the overlay's interface is cast to
    // it first. With another kind of overlay nothing is added.
    if (auto* overlay = Cast<TutorialViewController>(_overlay)) {
        overlay->AddHolesToView(GetSettings<AddTemplatesActivitySettings>()->Templates);
    }
}

void ShowTemplatesActivity::Start() {
    _overlay->Show(*this);
    _overlay->AddTemplatesToView(GetSettings<ShowTemplatesActivitySettings>()->Templates);
}

DESCRIBE(AddTemplatesActivity) {}
DESCRIBE(AddTemplatesActivitySettings) {
    type.Field("Templates", &AddTemplatesActivitySettings::Templates);
}

DESCRIBE(ShowTemplatesActivity) {}
DESCRIBE(ShowTemplatesActivitySettings) {
    type.Field("Templates", &ShowTemplatesActivitySettings::Templates);
}

}  // namespace Fernhollow
