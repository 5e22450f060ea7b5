/*
 * Projects the anchor's place in the world onto the screen for the bubbles that follow it.
 */
#include "Subsystem/UI/Bubbles/UIAnchor3D.h"

#include "Engine/Object/Console.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

Vec3 UIAnchor3D::ScreenPosition() const {
    if (!renderCamera) {
        const SceneObject* parent = GetObject().Parent();
        Console::Message("Renderer Camera has not been assigned! " + (parent ? parent->Name : ""));
    }
    // An unassigned camera is reported on each call, yet the main camera steps in, so the caller
    // still gets a position.
    const Camera& camera = renderCamera ? *renderCamera : Camera::Main();
    return {camera.WorldToScreen(GetObject().Position()), overrideZoom.value_or(0)};
}

DESCRIBE(UIAnchor3D) {
    type.Field("renderCamera", &UIAnchor3D::renderCamera).Field("overrideZoom", &UIAnchor3D::overrideZoom);
}

}  // namespace Fernhollow
