#pragma once

#include "Engine/Render/Graphics/WorldGraphic.h"
#include "Engine/Render/Material.h"

namespace Fernhollow::Engine {

/// A sprite at its own size, with its pivot on the object. Without a sprite nothing is drawn.
class SpriteRenderer final : public WorldGraphic {
public:
    Sprite* GetSprite() const { return _sprite; }
    void SetSprite(Sprite* sprite) { Change(_sprite, sprite); }

    /// Gives the renderer a material of its own, in the colour of the one that it has.
    Material& CopyMaterial();
    Color MeshColor() const override { return material ? GetColor() * material->GetColor() : GetColor(); }

    Ref<Material> material;

private:
    friend Description<SpriteRenderer>;

    void BuildMesh(Mesh& mesh) override;

    Ref<Sprite> _sprite;
    /// How many of the sprite's units make one of the object's: the size of a cell, where a cell is one unit.
    float _pixelsPerUnit = 1;
    BlendMode _blend = BlendMode::Normal;
};

}  // namespace Fernhollow::Engine
