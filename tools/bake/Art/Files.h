#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Fernhollow::Bake {

std::string ReadWholeFile(const std::filesystem::path& path);

/// Makes the folder if need be. The file appears whole or not at all, since several bakes may share a cache.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Fernhollow::Bake
