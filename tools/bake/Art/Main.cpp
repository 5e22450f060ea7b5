#include <fmt/core.h>

#include "tools/bake/Art/ArtPack.h"
#include "tools/bake/Art/ContactSheet.h"

/// The font and SVG libraries keep their caches until the process ends, which the leak checker would report.
extern "C" int __lsan_is_turned_off() {  // NOLINT(bugprone-reserved-identifier): the name the checker asks for
    return 1;
}

int main(int count, char** words) try {
    using namespace Fernhollow::Bake;
    using std::filesystem::absolute;

    const std::vector<std::filesystem::path> arguments(words + 1, words + count);
    if (arguments.size() > 2 && arguments[0] == "--sheet") {
        SaveContactSheet(LoadDrawings(std::span(arguments).subspan(2)), absolute(arguments[1]));
    } else if (arguments.size() == 2 && arguments[0] != "--sheet") {
        BakeArtPack(absolute(arguments[0]), absolute(arguments[1]));
    } else {
        fmt::print(stderr,
                   "usage: fernhollow-bake-art SOURCE_ROOT OUT_DIR\n"
                   "       fernhollow-bake-art --sheet OUT.png FILE.svg...\n");
        return 2;
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
