#pragma once

#include <span>

#include "Engine/Render/Mesh.h"
#include "Engine/Text/Layout/TextBlock.h"

namespace Fernhollow::Engine {

/// Turns an arranged text into quads whose texels fall on the screen's pixels.
struct TextMesh {
    void AddTo(Mesh& mesh) const;

    const TextBlock& block;
    const TextStyle& style;
    Color color;
    float pixelsPerUnit;
    int visibleCount;
    /// It may be shorter than the text.
    std::span<const Vec2> scales;
};

}  // namespace Fernhollow::Engine
