/*
 * Turns an arranged text into textured rectangles. AddTo goes from back to front: shadow, outline,
 * letters, then pictures. Layers works in texels, the pixels of the rasterised glyphs, and divides
 * by their density to get back to the object's units. Glyphs come from the atlas as they are
 * needed, and a character's own scale is applied last, to its finished rectangle.
 */
#include "Engine/Text/TextMesh.h"

#include "Engine/Object/Lists.h"
#include "Engine/Text/Glyphs/GlyphAtlas.h"
#include "Engine/Text/Glyphs/Typeface.h"

namespace Fernhollow::Engine {
namespace {

/// Draws a text one layer at a time, so that no letter's outline covers its neighbour.
class Layers {
public:
    // The density is capped so that glyphs stay within the atlas's largest size: a font size of 40
    // at 10 pixels per unit gives 320 / 40 = 8. The font size must be set up first, as the density
    // is derived from it.
    Layers(const TextMesh& text, Mesh& mesh)
        : _text(text),
          _mesh(mesh),
          _fontSize(text.block.FontSize()),
          _texelsPerUnit(std::min(text.pixelsPerUnit, GlyphAtlas::MaxPixelSize / _fontSize)),
          _count(std::min(text.visibleCount, CountOf(text.block.Symbols()))) {}

    /// A length of the style, shrunk with the text, in whole texels. What is there at all is at least one.
    int ToTexels(float length) const {
        // For a style size of 40 shown at 20 with 3 texels per unit, a length of 2 gives 2 * 20 /
        // 40 * 3 = 3. The sign is put back after rounding, so a shadow can fall either way.
        const float texels = std::abs(length) * _fontSize / _text.style.fontSize * _texelsPerUnit;
        return length == 0 ? 0 : std::max(RoundToInt(texels), 1) * (length < 0 ? -1 : 1);
    }

    /// Without a colour, each letter has its own.
    void AddLetters(int outline, Vec2 offset, std::optional<Color> color) {
        const int pixelSize = RoundToInt(_fontSize * _texelsPerUnit);
        for (int i = 0; i < _count; ++i) {
            const Symbol& symbol = _text.block.Symbols()[i];
            if (symbol.sprite || symbol.IsSpace() || symbol.IsLineBreak()) continue;
            const Glyph glyph = GlyphAtlas::Current().Get(symbol.letter, pixelSize, outline);
            if (!glyph.texture) continue;

            // The pen is rounded before the offset, itself in whole texels, is added. The layers
            // of a letter thus keep the same distance wherever it stands.
            const Vec2 pen = glm::floor(_text.block.Pens()[i] * _texelsPerUnit + 0.5f) + offset;
            const Rect rect{(pen + glyph.box.min) / _texelsPerUnit, (pen + glyph.box.max) / _texelsPerUnit};
            _mesh.AddRect(glyph.texture, Scaled(rect, i), glyph.uv, color.value_or(symbol.color.value_or(_text.color)));
        }
    }

    void AddSprites() {
        for (int i = 0; i < _count; ++i) {
            const Symbol& symbol = _text.block.Symbols()[i];
            if (!symbol.sprite) continue;
            const Vec2 size = Vec2(symbol.advance, Symbol::SpriteHeight) * _fontSize;
            _mesh.AddSprite(*symbol.sprite, Scaled(Rect::Around(CenterOf(i), size), i));
        }
    }

private:
    Vec2 CenterOf(int index) const {
        // The centre lies at half the height of a capital, so pictures line up with capitals: one
        // of height 1.15 reaches from -0.225 to 0.925 about the baseline.
        const Vec2 size(_text.block.Symbols()[index].advance, Typeface::CapitalHeight);
        return _text.block.Pens()[index] + size * _fontSize / 2.0f;
    }

    Rect Scaled(const Rect& rect, int index) const {
        if (!HasIndex(_text.scales, index)) return rect;
        const Vec2 center = CenterOf(index);
        const Vec2 scale = _text.scales[index];
        return {center + (rect.min - center) * scale, center + (rect.max - center) * scale};
    }

    const TextMesh& _text;
    Mesh& _mesh;
    float _fontSize;
    float _texelsPerUnit;
    int _count;
};

}  // namespace

void TextMesh::AddTo(Mesh& mesh) const {
    // Lengths are divided by the density further on, so it must not be zero.
    if (pixelsPerUnit <= 0) return;
    mesh.snapsToPixels = true;
    Layers layers(*this, mesh);
    const int outline = layers.ToTexels(style.outline);
    const Vec2 shadow(layers.ToTexels(style.shadow.x), layers.ToTexels(style.shadow.y));

    // The shadow takes the outline's width too, so that it matches the outlined shape.
    if (shadow != Vec2(0)) layers.AddLetters(outline, shadow, style.shadowColor);
    if (outline > 0) layers.AddLetters(outline, Vec2(0), style.outlineColor);
    layers.AddLetters(0, Vec2(0), std::nullopt);
    layers.AddSprites();
}

}  // namespace Fernhollow::Engine
