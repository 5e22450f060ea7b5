/*
 * Turns SVG files into drawings, one job per file across threads. The attributes of the root tag
 * settle the size in units and in pixels; the pixels then come from the cache, or from librsvg and
 * cairo when the cache has none. Width and height follow from the SVG text alone, so a hash of
 * that text can name the cached bitmap. An error on the way gets the file's name put in front.
 */
#include "tools/bake/Art/Drawing.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "tools/bake/Art/Files.h"
#include "tools/bake/Art/Parallel.h"
#include "tools/bake/Art/Pictograms.h"
#include "tools/bake/Art/Qoi.h"
#include "tools/bake/Art/Surface.h"

namespace Fernhollow::Bake {
namespace {

/// Raise this when the same source should give other pixels.
constexpr int CacheVersion = 1;
// Cached bitmaps already have this bleed, and its value is not in their names, so a change here
// needs a higher CacheVersion as well.
constexpr int BleedReach = 4;
constexpr int LongestSide = 4080;

std::string RootTag(const std::string& svg) {
    const size_t start = svg.find("<svg");
    if (start == svg.npos) throw std::runtime_error("there is no <svg> element");
    std::string tag = svg.substr(start, svg.find('>', start) - start);
    // Commas, tabs and line breaks become spaces, so that Attribute can look for a space before a
    // name and the stream can read "0,0,64,32" as four numbers.
    std::ranges::replace_if(tag, [](char letter) { return letter == ',' || g_ascii_isspace(letter); }, ' ');
    return tag;
}

template <size_t Count>
std::array<double, Count> Attribute(const std::string& tag, const std::string& name, std::array<double, Count> values) {
    // The leading space keeps "width" from matching inside "stroke-width".
    const size_t start = tag.find(" " + name + "=");
    if (start == tag.npos) return values;
    // Skips the space, the equals sign and the opening quote; a unit such as px after the number
    // is left unread.
    std::istringstream text(tag.substr(start + name.size() + 3));
    for (double& value : values) text >> value;
    if (!text) throw std::runtime_error(fmt::format("{} needs {} number(s)", name, Count));
    return values;
}

Bitmap Rasterise(const std::string& source, int width, int height) {
    const std::string svg = EmbedPictograms(source);
    g_autoptr(GError) error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) throw std::runtime_error(error->message);
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> owner(handle, g_object_unref);

    const Surface surface(width, height);
    RsvgRectangle viewport{0, 0, double(width), double(height)};
    rsvg_handle_get_intrinsic_size_in_pixels(handle, &viewport.width, &viewport.height);
    if (viewport.width == 0 || viewport.height == 0) viewport = {0, 0, double(width), double(height)};
    // Stretches the picture to fill the bitmap: 100 units at a resolution of 2 need a scale of 2.
    cairo_scale(surface.Context(), width / viewport.width, height / viewport.height);
    if (!rsvg_handle_render_document(handle, surface.Context(), &viewport, &error)) {
        throw std::runtime_error(error->message);
    }
    Bitmap bitmap = surface.ToBitmap();
    // Must follow ToBitmap, which drops the colour of fully transparent pixels.
    bitmap.BleedColour(BleedReach);
    return bitmap;
}

Bitmap RasteriseOnce(const std::string& svg, int width, int height) {
    g_autofree char* hash = g_compute_checksum_for_string(G_CHECKSUM_SHA1, svg.data(), gssize(svg.size()));
    const std::string cached = fmt::format("{}/fernhollow-bake/{}-{}.qoi", g_get_user_cache_dir(), hash, CacheVersion);
    if (auto bitmap = LoadQoi(cached)) return *std::move(bitmap);
    Bitmap bitmap = Rasterise(svg, width, height);
    try {
        SaveQoi(bitmap, cached);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // A cache that cannot be written only costs time.
    }
    return bitmap;
}

int PixelCount(double units, double resolution) {
    // Rounds up, so 33.3 units make 34 pixels. NaN fails both comparisons and ends in the error
    // too.
    const double pixels = std::ceil(units * resolution);
    if (pixels >= 1 && pixels <= LongestSide) return int(pixels);
    throw std::runtime_error(fmt::format("width and height must come to between 1 and {} pixels", LongestSide));
}

Drawing LoadDrawing(const std::filesystem::path& file) try {
    const std::string svg = ReadWholeFile(file);
    const std::string root = RootTag(svg);
    const auto viewBox = Attribute<4>(root, "viewBox", {});
    // Without a width the viewBox gives it; without either it is 0, which PixelCount refuses.
    const auto [width] = Attribute<1>(root, "width", {viewBox[2]});
    const auto [height] = Attribute<1>(root, "height", {viewBox[3]});
    const auto [resolution] = Attribute<1>(root, "data-resolution", {1});
    const auto border = Attribute<4>(root, "data-border", {});
    if (border[0] + border[2] > width || border[1] + border[3] > height) {
        throw std::runtime_error("data-border is larger than the picture");
    }
    return {.file = file,
            .bitmap = RasteriseOnce(svg, PixelCount(width, resolution), PixelCount(height, resolution)),
            .size = {width, height},
            .border = border,
            .pivot = Attribute<2>(root, "data-pivot", {0.5, 0.5})};
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: error: {}", file.string(), error.what()));
}

}  // namespace

std::vector<Drawing> LoadDrawings(std::span<const std::filesystem::path> files) {
    std::vector<Drawing> drawings(files.size());
    // The vector has its full length beforehand and each job fills its own place, so no lock is
    // needed and the order of the files is kept.
    InParallel(files.size(), [&](size_t index) { drawings[index] = LoadDrawing(files[index]); });
    return drawings;
}

}  // namespace Fernhollow::Bake
