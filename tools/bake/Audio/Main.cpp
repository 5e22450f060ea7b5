// fernhollow-bake-audio SOURCE_ROOT OUT_DIR

#include "tools/bake/Audio/AudioBaker.h"

namespace {

// An unset or empty variable falls through to the next choice, and without either the cache goes
// in the output folder.
std::filesystem::path CacheFolder(const std::filesystem::path& outFolder) {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return std::filesystem::path(cache) / "fernhollow-bake/audio";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache/fernhollow-bake/audio";
    return outFolder / ".audio-cache";
}

}  // namespace

int main(int count, char** arguments) {
    // The program's own name counts, so 3 means two arguments. Wrong usage exits with 2, a failed
    // bake with 1.
    if (count != 3) {
        fmt::print(stderr, "usage: fernhollow-bake-audio SOURCE_ROOT OUT_DIR\n");
        return 2;
    }
    try {
        Fernhollow::Bake::AudioBaker(arguments[1], arguments[2], CacheFolder(arguments[2])).Bake();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
