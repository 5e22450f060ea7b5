#pragma once

#include <unordered_map>

#include "Engine/Render/Texture.h"
#include "Engine/System/Maths/Rect.h"
#include "Engine/Text/Glyphs/IGlyphRasterizer.h"

namespace Fernhollow::Engine {

/// A letter's place in the atlas. One with nothing to draw has no texture.
struct Glyph {
    Ref<Texture> texture;
    Rect uv{};
    /// In pixels from the pen.
    Rect box{};
};

/// The one texture that all labels draw from, so that they batch. Letters are added as they are first drawn. When it
/// is full a fresh page takes its place, and the old one goes with the last mesh that uses it.
class GlyphAtlas {
public:
    static constexpr int PageSize = 2048;
    /// Larger text is stretched.
    static constexpr int MaxPixelSize = 320;
    static constexpr int MaxOutline = 48;

    static GlyphAtlas& Current();

    Glyph Get(Letter letter, int pixelSize, int outlinePixels);

private:
    /// A row of glyphs of about one height.
    struct Shelf {
        int top;
        int height;
        int used;
    };

    Glyph Add(const GlyphImage& image);
    std::optional<Vec2Int> Reserve(Vec2Int size);
    void TurnPage();

    Ref<Texture> _page;
    std::vector<Shelf> _shelves;
    std::unordered_map<uint64_t, Glyph> _glyphs;
};

}  // namespace Fernhollow::Engine
