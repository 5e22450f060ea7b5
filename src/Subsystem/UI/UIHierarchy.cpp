/*
 * Gathers the authored parts of the scene's interface in one component and hands that component to
 * the window manager and the bubbles manager, so that both work with the same scene objects.
 */
#include "Subsystem/UI/UIHierarchy.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/Graphics/Image.h"
#include "Subsystem/UI/Bubbles/UIBubblesManager.h"
#include "Subsystem/UI/UICanvasLayer.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

void UIHierarchy::Construct(UIManager* uiManager, UIBubblesManager* bubblesManager) {
    // Either manager may be null and is then skipped. When both are there, the window manager is
    // set up first.
    if (uiManager) uiManager->Init(*this);
    if (bubblesManager) bubblesManager->Init(*this);
}

// The fields are matched to members by text, so a new scene reference needs an entry here to be
// described.
DESCRIBE(UIHierarchy) {
    type.Field("uiCamera", &UIHierarchy::uiCamera)
        .Field("uiCanvas", &UIHierarchy::uiCanvas)
        .Field("backgroundRoot", &UIHierarchy::backgroundRoot)
        .Field("backgroundImage", &UIHierarchy::backgroundImage)
        .Field("windowsRoot", &UIHierarchy::windowsRoot)
        .Field("aFade", &UIHierarchy::aFade)
        .Field("aFadeSort", &UIHierarchy::aFadeSort)
        .Field("bFade", &UIHierarchy::bFade)
        .Field("bFadeSort", &UIHierarchy::bFadeSort)
        .Field("bubblesLayer", &UIHierarchy::bubblesLayer)
        .Field("fxLayer", &UIHierarchy::fxLayer)
        .Field("popUpLayer", &UIHierarchy::popUpLayer);
}

}  // namespace Fernhollow
