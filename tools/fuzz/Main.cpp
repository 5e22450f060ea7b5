// fernhollow-fuzz: starts the game on a late save with one record replaced. See docs/testing.md.

#include <cstdlib>
#include <iostream>

#include "Engine/Object/Console.h"
#include "Engine/System/Files/Files.h"
#include "tools/drive/Game/GameKnowledge.h"
#include "tools/drive/Player.h"

using namespace Fernhollow;
using namespace Fernhollow::Drive;

namespace {

namespace fs = std::filesystem;

/// The file of the late save that shares the longest beginning with the text. A record starts with its class, so the
/// late save is its own corpus.
fs::path RecordLike(std::string_view text) {
    const auto likeness = [&](const fs::path& file) {
        const std::string original = Files::Read(file);
        return std::ranges::mismatch(original, text).in1 - original.begin();
    };
    const std::vector<fs::path> files(fs::directory_iterator(FERNHOLLOW_LATE_SAVE), {});
    return std::ranges::max(files, {}, likeness).filename();
}

}  // namespace

/// A game that does not become playable throws, which the fuzzer reports like any crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const TemporaryFolder data;
    const fs::path save = data.Path() / "save";
    fs::copy(FERNHOLLOW_LATE_SAVE, save);

    PlayerOptions options{.dataFolder = data.Path(), .game = std::make_shared<GameKnowledge>()};
    options.utc = options.utc + TimeSpan::FromHours(2);
    options.beforeBoot = [&] {
        Console::SetPrinting(std::getenv("FERNHOLLOW_TEST_LOG"));
        Files::WriteAtomically(save / RecordLike(text), text);
    };
    Player(options, std::cout).Frames(5);
    return 0;
}
