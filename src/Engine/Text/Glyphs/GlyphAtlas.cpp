/*
 * Hands out glyphs from a shared texture page, rasterising a letter the first time a given size
 * and outline is asked for. Get looks in the map and on a miss lets Add copy the picture into room
 * found by Reserve, which packs rows from the top of the page's coordinates. If no room is left,
 * TurnPage swaps the page and drops shelves and map together, as both describe the old page.
 */
#include "Engine/Text/Glyphs/GlyphAtlas.h"

#include "Engine/Object/PerRun.h"
#include "Engine/Text/Glyphs/Typeface.h"

namespace Fernhollow::Engine {
namespace {

/// A clear pixel all round lets a glyph's edge fade out when it is drawn between pixels.
constexpr int Margin = 1;
constexpr int ShelfStep = 8;

}  // namespace

GlyphAtlas& GlyphAtlas::Current() {
    return PerRun<GlyphAtlas>();
}

Glyph GlyphAtlas::Get(Letter letter, int pixelSize, int outlinePixels) {
    IGlyphRasterizer* rasterizer = Typeface::Current().Rasterizer();
    if (!rasterizer) return {};
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    outlinePixels = std::clamp(outlinePixels, 0, MaxOutline);

    // The clamps keep the size within 16 bits and the outline below them, so the three parts
    // cannot overlap.
    const uint64_t key = letter.Key() << 32 | pixelSize << 16 | outlinePixels;
    if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;
    // Add may clear the map, so the entry is stored afterwards and belongs to the new page.
    const Glyph glyph = Add(rasterizer->Rasterize(letter, pixelSize, outlinePixels));
    return _glyphs[key] = glyph;
}

Glyph GlyphAtlas::Add(const GlyphImage& image) {
    if (image.bitmap.pixels.empty()) return {};
    const Vec2Int size = image.bitmap.size + 2 * Margin;
    std::optional<Vec2Int> corner = Reserve(size);
    if (!corner) {
        TurnPage();
        corner = Reserve(size).value();
    }
    _page->Write(*corner + Margin, image.bitmap);

    const Vec2 topLeft = Vec2(*corner) / float{PageSize};
    const Vec2 bottomRight = Vec2(*corner + size) / float{PageSize};
    const Vec2 boxMin(image.offset.x - Margin, image.offset.y + Margin - size.y);
    return {_page, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, {boxMin, boxMin + Vec2(size)}};
}

std::optional<Vec2Int> GlyphAtlas::Reserve(Vec2Int size) {
    if (!_page) return {};
    // Rounds up to a multiple of the step, so that near heights share a shelf: 21 becomes 28 / 8 *
    // 8 = 24.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.height != height || shelf.used + size.x > PageSize) continue;
        return Vec2Int(std::exchange(shelf.used, shelf.used + size.x), shelf.top);
    }
    const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    if (top + height > PageSize) return {};
    _shelves.push_back({top, height, size.x});
    return Vec2Int(0, top);
}

void GlyphAtlas::TurnPage() {
    _page = New<Texture>(Vec2Int(PageSize));
    _shelves.clear();
    _glyphs.clear();
}

}  // namespace Fernhollow::Engine
