#pragma once

#include <filesystem>
#include <span>

#include "tools/bake/Art/Drawing.h"

namespace Fernhollow::Bake {

/// Saves a PNG of the drawings side by side on the game's cream, each with its name and size, to judge them together.
void SaveContactSheet(std::span<const Drawing> drawings, const std::filesystem::path& png);

}  // namespace Fernhollow::Bake
