/*
 * Converts between bitmaps with plain colours and cairo's 32-bit words, whose colours are
 * premultiplied by alpha. Words flushes pending drawing before the memory is touched, and code
 * that writes there must mark the surface dirty afterwards. ARGB32 rows have no padding, so pixels
 * and words match one to one.
 */
#include "tools/bake/Art/Surface.h"

#include <algorithm>
#include <stdexcept>

namespace Fernhollow::Bake {
namespace {

uint32_t Premultiply(Pixel pixel) {
    // Rounds to nearest: 200 at alpha 128 becomes 100, and comes back as 199.
    const auto scaled = [&](uint32_t channel) { return (channel * pixel.a + 127) / 255; };
    return uint32_t(pixel.a) << 24 | scaled(pixel.r) << 16 | scaled(pixel.g) << 8 | scaled(pixel.b);
}

Pixel Unpremultiply(uint32_t word) {
    const uint32_t alpha = word >> 24;
    // Avoids a division by zero; colour under zero alpha is lost.
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return uint8_t(std::min(((word >> shift & 255) * 255 + alpha / 2) / alpha, 255u));
    };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

uint32_t* Words(cairo_surface_t* picture) {
    cairo_surface_flush(picture);
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(picture));
}

}  // namespace

Surface::Surface(int width, int height) {
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    _context = cairo_create(picture);
    // The context holds its own reference, so destroying it later frees the picture too.
    cairo_surface_destroy(picture);
    // The context takes on the picture's error, so one check covers both.
    if (cairo_status_t status = cairo_status(_context)) throw std::runtime_error(cairo_status_to_string(status));
}

Surface::Surface(const Bitmap& bitmap) : Surface(bitmap.width, bitmap.height) {
    std::ranges::transform(bitmap.pixels, Words(Picture()), Premultiply);
    cairo_surface_mark_dirty(Picture());
}

Surface::~Surface() {
    cairo_destroy(_context);
}

Bitmap Surface::ToBitmap() const {
    Bitmap bitmap(cairo_image_surface_get_width(Picture()), cairo_image_surface_get_height(Picture()));
    const uint32_t* words = Words(Picture());
    std::transform(words, words + bitmap.pixels.size(), bitmap.pixels.begin(), Unpremultiply);
    return bitmap;
}

std::string Surface::ToPng() const {
    std::string png;
    const auto append = [](void* target, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(Picture(), append, &png);
    return png;
}

}  // namespace Fernhollow::Bake
