#pragma once

#include "Engine/Render/RenderModifier.h"
#include "Engine/Render/Sprite.h"

namespace Fernhollow::Engine {

/// Nothing on or below this object is drawn, or can be hit, outside the upright box around its rectangle.
class RectMask final : public RenderModifier {
public:
    void Modify(RenderState& state) const override;

private:
    friend Description<RectMask>;

    /// Negative values let shadows and badges stick out.
    Insets _padding;
};

}  // namespace Fernhollow::Engine
