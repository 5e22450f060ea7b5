#pragma once

#include <filesystem>
#include <optional>

#include "tools/bake/Art/Bitmap.h"

namespace Fernhollow::Bake {

/// Saves in the QOI format, which is lossless and decodes several times faster than PNG. SDL_image only reads it.
void SaveQoi(const Bitmap& bitmap, const std::filesystem::path& path);

/// None when the file is missing or damaged.
std::optional<Bitmap> LoadQoi(const std::filesystem::path& path);

}  // namespace Fernhollow::Bake
