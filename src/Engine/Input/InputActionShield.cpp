/*
 * Looks for a shield from the topmost graphic's object upwards; where no graphic lies under the
 * point, nothing is covered.
 */
#include "Engine/Input/InputActionShield.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphic.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {

bool InputActionShield::Covers(Vec2 screenPoint) {
    const Graphic* top = Renderer::Current().TopGraphicAt(screenPoint);
    return top && top->GetObject().GetComponentInParent<InputActionShield>();
}

DESCRIBE(InputActionShield) {}

}  // namespace Fernhollow::Engine
