#include "Engine/Platform/Text/SdlGlyphRasterizer.h"

#include <SDL_ttf.h>

#include "Engine/Platform/Graphics/Sdl.h"
#include "Engine/Text/Glyphs/Typeface.h"
#include "Engine/Text/Utf8.h"

namespace Fernhollow::Engine {
namespace {

/// Measures come in whole pixels, so they are taken at a size where a pixel does not matter.
constexpr int MeasuringSize = 1000;

/// The library counts its users, and is shut down with the last.
struct Library {
    Library() {
        if (TTF_Init() != 0) throw SdlError("start the font library");
    }
    Library(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontPtr Open(const std::filesystem::path& file) {
    FontPtr font(TTF_OpenFont(file.c_str(), MeasuringSize), TTF_CloseFont);
    if (!font) throw SdlError("open the font " + file.string());
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(surface.pixels) + ptrdiff_t{y} * surface.pitch;
    return reinterpret_cast<const uint32_t*>(row)[x] >> 24;
}

/// Cuts the letter out of a surface that is as tall as a line, given the pen's place on it.
GlyphImage CutOut(const SDL_Surface& surface, Vec2Int pen) {
    Vec2Int min(surface.w, surface.h);
    Vec2Int max(0);
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) == 0) continue;
            min = {std::min(min.x, x), std::min(min.y, y)};
            max = {std::max(max.x, x + 1), y + 1};
        }
    }
    if (max.x == 0) return {};

    GlyphImage image{Bitmap(max - min), {min.x - pen.x, pen.y - min.y}};
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) image.bitmap.At(x - min.x, y - min.y).a = AlphaAt(surface, x, y);
    }
    return image;
}

}  // namespace

/// One font file, opened twice because changing a font's size throws away what it has cached.
class SdlGlyphRasterizer::Font {
public:
    explicit Font(const std::filesystem::path& file) : _measuring(Open(file)), _drawing(Open(file)) {}

    bool Has(char32_t code) const { return TTF_GlyphIsProvided32(_measuring.get(), code); }

    float Advance(char32_t code) const {
        int advance = 0;
        TTF_GlyphMetrics32(_measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / MeasuringSize;
    }

    /// These fonts keep their kerning where only the shaping of a whole text finds it.
    float Kerning(char32_t left, char32_t right) const {
        const int step = RightEdge(left, ToUtf8(right)) - RightEdge(right, "");
        return static_cast<float>(step) / MeasuringSize - Advance(left);
    }

    GlyphImage Rasterize(char32_t code, int pixelSize, int outline) const {
        TTF_Font* font = _drawing.get();
        TTF_SetFontOutline(font, 0);
        TTF_SetFontSize(font, pixelSize);
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
        const Vec2Int pen = Vec2Int(std::max(-left, 0), std::max(TTF_FontAscent(font), top)) + outline;

        TTF_SetFontOutline(font, outline);
        const SdlPtr<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
        return surface ? CutOut(*surface, pen) : GlyphImage();
    }

private:
    /// How far a text reaches from where its pen starts.
    int RightEdge(char32_t first, const std::string& rest) const {
        int width = 0;
        int left = 0;
        TTF_SizeUTF8(_measuring.get(), (ToUtf8(first) + rest).c_str(), &width, nullptr);
        TTF_GlyphMetrics32(_measuring.get(), first, &left, nullptr, nullptr, nullptr, nullptr);
        return width + std::min(left, 0);
    }

    Library _library;
    FontPtr _measuring;
    FontPtr _drawing;
};

void SdlGlyphRasterizer::Install(const std::filesystem::path& content) {
    Typeface::Current().Use(*New<SdlGlyphRasterizer>(content / "fonts"));
}

SdlGlyphRasterizer::SdlGlyphRasterizer(const std::filesystem::path& fontFolder)
    : _medium(std::make_unique<Font>(fontFolder / "Quicksand-Medium.ttf")),
      _bold(std::make_unique<Font>(fontFolder / "Quicksand-Bold.ttf")),
      _fallback(std::make_unique<Font>(fontFolder / "Comfortaa-Bold.ttf")) {}

SdlGlyphRasterizer::~SdlGlyphRasterizer() = default;

float SdlGlyphRasterizer::Advance(Letter letter) {
    return FontOf(letter).Advance(letter.code);
}

float SdlGlyphRasterizer::Kerning(Letter left, Letter right) {
    const Font& font = FontOf(left);
    return &font == &FontOf(right) ? font.Kerning(left.code, right.code) : 0;
}

GlyphImage SdlGlyphRasterizer::Rasterize(Letter letter, int pixelSize, int outlinePixels) {
    return FontOf(letter).Rasterize(letter.code, pixelSize, outlinePixels);
}

SdlGlyphRasterizer::Font& SdlGlyphRasterizer::FontOf(Letter letter) const {
    Font& preferred = letter.bold ? *_bold : *_medium;
    return preferred.Has(letter.code) || !_fallback->Has(letter.code) ? preferred : *_fallback;
}

}  // namespace Fernhollow::Engine
