#pragma once

#include "Engine/Object/Asset.h"
#include "Engine/System/Maths/Color.h"

namespace Fernhollow::Engine {

/// A colour that several sprite renderers can share, so that one change tints them all.
class Material final : public Asset {
public:
    Color GetColor() const { return _color; }
    void SetColor(const Color& color);

private:
    friend Description<Material>;

    Color _color;
};

}  // namespace Fernhollow::Engine
