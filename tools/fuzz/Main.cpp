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

/// A game that does not become playable throws, which the fuzzer reports like any crash. So does a record that the
/// game complained of and did not keep a copy of, as the next save would lose it for good.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const TemporaryFolder data;
    const fs::path save = data.Path() / "save";
    fs::copy(FERNHOLLOW_LATE_SAVE, save);

    PlayerOptions options{.dataFolder = data.Path(), .game = std::make_shared<GameKnowledge>()};
    // Two hours after the late save's timers began their laps.
    options.utc = DateTime::FromDate(2030, 2, 1) + TimeSpan::FromHours(14);
    const fs::path record = RecordLike(text);
    options.beforeBoot = [&] {
        Console::SetPrinting(std::getenv("FERNHOLLOW_TEST_LOG"));
        Files::WriteAtomically(save / record, text);
    };
    Player player(options, std::cout);
    player.Frames(5);
    const fs::path copy = data.Path() / "save.backup.1" / record;
    if (Console::ErrorCount() > 0 && !(fs::exists(copy) && Files::Read(copy) == text)) {
        std::cerr << "The game complained of " << record << " and kept no copy of it\n";
        std::abort();
    }
    return 0;
}
