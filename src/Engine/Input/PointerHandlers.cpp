/*
 * Converts a pointer event from screen pixels to an object's own space through the main camera.
 */
#include "Engine/Input/PointerHandlers.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {

Vec2 PointerEvent::PositionIn(const SceneObject& object) const {
    return object.InverseTransformPoint(Camera::Main().ScreenToWorld(position));
}

Vec2 PointerEvent::DeltaIn(const SceneObject& object) const {
    // At 100 pixels per unit, a movement of 50 pixels is 0.5 in the world.
    return object.LocalToWorld().Inverse().Vector(delta / Camera::Main().PixelsPerUnit());
}

}  // namespace Fernhollow::Engine
