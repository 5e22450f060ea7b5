#pragma once

#include "Engine/Render/Device/Bitmap.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow::Engine {

/// A character in one of the two weights.
struct Letter {
    char32_t code = 0;
    bool bold = false;

    /// Fits in 22 bits.
    uint64_t Key() const { return uint64_t{code} << 1 | uint64_t{bold}; }
};

/// A white picture of a letter, with its shape in the alpha channel. Empty for a space.
struct GlyphImage {
    Bitmap bitmap{Vec2Int(0)};
    /// From the pen on the baseline to the bitmap's top-left corner, in pixels with y up.
    Vec2Int offset{0};
};

/// Reads the fonts. It finds each letter in the first font that has it. Distances are shares of the font size.
class IGlyphRasterizer : public virtual Object {
public:
    virtual float Advance(Letter letter) = 0;
    /// What to add to the advance between the two.
    virtual float Kerning(Letter left, Letter right) = 0;

    /// With an outline, gives a stroke that reaches that many pixels beyond the letter's edge.
    virtual GlyphImage Rasterize(Letter letter, int pixelSize, int outlinePixels) = 0;
};

}  // namespace Fernhollow::Engine
