/*
 * Draws one sprite around its pivot, scaled from the sprite's units to the object's, and can split
 * off a material of its own.
 */
#include "Engine/Render/Graphics/SpriteRenderer.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {

void SpriteRenderer::BuildMesh(Mesh& mesh) {
    if (!_sprite) return;
    const Rect rect = _sprite->LocalRect();
    mesh.blend = _blend;
    // A sprite of 64 by 64 with a centred pivot and 64 units to one runs from -0.5 to 0.5.
    mesh.AddSprite(*_sprite, {rect.min / _pixelsPerUnit, rect.max / _pixelsPerUnit});
}

Material& SpriteRenderer::CopyMaterial() {
    // Other renderers that share the old material keep it unchanged.
    material = material ? New<Material>(*material) : New<Material>();
    return *material;
}

DESCRIBE(SpriteRenderer) {
    type.Field("material", &SpriteRenderer::material);
    type.Property("sprite", &SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite).Stored();
    type.Field("pixelsPerUnit", &SpriteRenderer::_pixelsPerUnit).Field("blend", &SpriteRenderer::_blend);
}

}  // namespace Fernhollow::Engine
