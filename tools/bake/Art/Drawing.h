#pragma once

#include <array>
#include <filesystem>
#include <span>

#include "tools/bake/Art/Bitmap.h"

namespace Fernhollow::Bake {

/// One SVG file, rasterised, with what the attributes of its root say about it. One SVG pixel is one canvas unit.
struct Drawing {
    std::filesystem::path file;
    Bitmap bitmap;
    std::array<double, 2> size{};           ///< In canvas units, whatever `data-resolution` made of the bitmap.
    std::array<double, 4> border{};         ///< `data-border`: left, top, right, bottom.
    std::array<double, 2> pivot{0.5, 0.5};  ///< `data-pivot`: 0 to 1, y up.
};

/// Rasterises on every core, or takes the pixels from the user's cache. Throws with a line for each faulty file.
std::vector<Drawing> LoadDrawings(std::span<const std::filesystem::path> files);

}  // namespace Fernhollow::Bake
