/*
 * Replaces references to pictograms in SVG text by PNG pictures of glyphs from a colour font. Each
 * reference goes through SDL_ttf, a cairo surface, PNG and base64 into a data URI. Drawings are
 * loaded on several threads, so a lock guards the one shared font.
 */
#include "tools/bake/Art/Pictograms.h"

#include <mutex>
#include <stdexcept>

#include <SDL_ttf.h>
#include <glib.h>

#include "tools/bake/Art/Surface.h"

namespace Fernhollow::Bake {
namespace {

constexpr const char* FontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr int OnlyPointSize = 109;

std::string DrawAsPng(const std::string& pictogram) {
    static std::mutex fontInUse;
    const std::lock_guard lock(fontInUse);
    // Opened once and kept; if that fails, later calls throw as well.
    static TTF_Font* const font = TTF_Init() == 0 ? TTF_OpenFont(FontFile, OnlyPointSize) : nullptr;
    if (!font) throw std::runtime_error(std::string("cannot open ") + FontFile);

    // Rendering would draw a fallback glyph for an unknown character, so the first one is checked
    // beforehand.
    const bool known = TTF_GlyphIsProvided32(font, g_utf8_get_char_validated(pictogram.c_str(), -1));
    SDL_Surface* glyph = known ? TTF_RenderUTF8_Blended(font, pictogram.c_str(), {0, 0, 0, 255}) : nullptr;
    if (!glyph) throw std::runtime_error("there is no pictogram '" + pictogram + "'");

    // Colour glyphs come premultiplied, which is just how cairo keeps its pixels.
    const Surface surface(glyph->w, glyph->h);
    SDL_ConvertPixels(glyph->w, glyph->h, glyph->format->format, glyph->pixels, glyph->pitch, SDL_PIXELFORMAT_ARGB8888,
                      cairo_image_surface_get_data(surface.Picture()),
                      cairo_image_surface_get_stride(surface.Picture()));
    SDL_FreeSurface(glyph);
    cairo_surface_mark_dirty(surface.Picture());
    return surface.ToPng();
}

std::string DataUri(const std::string& png) {
    g_autofree char* encoded = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
    return std::string("data:image/png;base64,") + encoded;
}

}  // namespace

std::string EmbedPictograms(std::string svg) {
    constexpr std::string_view Scheme = "pictogram:";
    for (size_t start = svg.find(Scheme); start != svg.npos; start = svg.find(Scheme, start + 1)) {
        // Text that merely mentions the scheme is skipped; it must start a quoted value.
        if (start == 0 || (svg[start - 1] != '"' && svg[start - 1] != '\'')) continue;
        // For "pictogram:X" the length is 11, and the name is what follows the first 10.
        const size_t length = svg.find(svg[start - 1], start) - start;
        svg.replace(start, length, DataUri(DrawAsPng(svg.substr(start + Scheme.size(), length - Scheme.size()))));
    }
    return svg;
}

}  // namespace Fernhollow::Bake
