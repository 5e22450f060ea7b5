/*
 * Reads and writes files whole, as strings of bytes; a write fills a temporary file and then
 * renames it over the target.
 */
#include "tools/bake/Art/Files.h"

#include <fstream>
#include <iterator>
#include <random>

namespace Fernhollow::Bake {

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The random ending keeps two writers of one file apart.
    const std::string temporary = path.string() + "." + std::to_string(std::random_device()());
    std::ofstream file(temporary, std::ios::binary);
    file << bytes;
    // Closing flushes, so the check below sees late write errors.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(temporary, path);
}

}  // namespace Fernhollow::Bake
