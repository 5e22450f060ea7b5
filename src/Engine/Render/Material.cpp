/*
 * Holds a shared colour and bumps the scene revision when it really changes, which is how a
 * painter learns that its picture is stale.
 */
#include "Engine/Render/Material.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Transform.h"

namespace Fernhollow::Engine {

void Material::SetColor(const Color& color) {
    if (std::exchange(_color, color) != color) SceneRevision::Bump();
}

DESCRIBE(Material) {
    type.Field("color", &Material::_color);
}

}  // namespace Fernhollow::Engine
