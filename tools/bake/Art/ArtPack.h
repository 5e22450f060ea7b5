#pragma once

#include <filesystem>

namespace Fernhollow::Bake {

/// Bakes every `art/<key>.svg` below `sourceRoot` into atlas pages and `art.pack` in `output`, and copies the fonts.
void BakeArtPack(const std::filesystem::path& sourceRoot, const std::filesystem::path& output);

}  // namespace Fernhollow::Bake
