#pragma once

#include <unordered_map>

#include "Engine/Object/Ref.h"
#include "Engine/Text/Glyphs/IGlyphRasterizer.h"

namespace Fernhollow::Engine {

/// The measures of the game's lettering, as shares of the font size. Until it is given a rasteriser every letter is
/// equally wide and nothing is drawn, which is enough for rules and their tests.
class Typeface {
public:
    static constexpr float LineHeight = 1.2f;
    static constexpr float CapitalHeight = 0.7f;
    /// From the top of a line. It puts capitals and digits in the line's middle.
    static constexpr float Baseline = (LineHeight + CapitalHeight) / 2;
    static constexpr float FixedAdvance = 0.5f;

    static Typeface& Current();

    /// Call it before any label is measured.
    void Use(IGlyphRasterizer& rasterizer) { _rasterizer = rasterizer; }
    IGlyphRasterizer* Rasterizer() const { return _rasterizer; }

    float Advance(Letter letter);
    float Kerning(Letter left, Letter right);

private:
    Ref<IGlyphRasterizer> _rasterizer;
    std::unordered_map<uint64_t, float> _advances;
    std::unordered_map<uint64_t, float> _kernings;
};

}  // namespace Fernhollow::Engine
