/*
 * Registers the fields of the settings types under their names for reflection. Each description
 * stands alone, and `UISettings` gathers the other types as its own fields.
 */
#include "Subsystem/UI/UISettings.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/UI/Bubbles/UIBubbleGroup.h"

namespace Fernhollow {

DESCRIBE(FadeSettings) {
    type.Field("fadeDuration", &FadeSettings::fadeDuration).Field("fadeTransparency", &FadeSettings::fadeTransparency);
}

// `instance` is left out, because it is no setting: `UIManager::InitWindow` fills it in at run
// time.
DESCRIBE(UIWindowSettings) {
    type.Field("templateRef", &UIWindowSettings::templateRef).Field("preload", &UIWindowSettings::preload);
}

DESCRIBE(BubbleZoomSettings) {
    type.Field("zoomMin", &BubbleZoomSettings::zoomMin)
        .Field("zoomMax", &BubbleZoomSettings::zoomMax)
        .Field("scaleMin", &BubbleZoomSettings::scaleMin)
        .Field("scaleMax", &BubbleZoomSettings::scaleMax)
        .Field("scaleCurve", &BubbleZoomSettings::scaleCurve);
}

// A field added to the class has to be named here too before reflection can see it.
DESCRIBE(UISettings, "Fernhollow.Subsystem.UI.UISettings") {
    type.Field("uiSceneName", &UISettings::uiSceneName)
        .Field("fadeSettings", &UISettings::fadeSettings)
        .Field("windows", &UISettings::windows)
        .Field("bubbleZoomSettings", &UISettings::bubbleZoomSettings)
        .Field("bubbleGroupTemplate", &UISettings::bubbleGroupTemplate)
        .Field("bubbles", &UISettings::bubbles);
}

}  // namespace Fernhollow
