// fernhollow-drive: plays a script on the game, without a display. See docs/testing.md.

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "Engine/System/Application.h"
#include "tools/drive/Game/GameKnowledge.h"
#include "tools/drive/Player.h"

using namespace Fernhollow;
using namespace Fernhollow::Drive;

namespace {

void Play(CommandLine line) {
    std::ifstream file;
    if (line.script != "-") {
        file.open(line.script);
        // On some platforms a directory opens as a stream without an error, so it is tested
        // separately.
        if (!file || std::filesystem::is_directory(line.script))
            throw UsageError("Cannot read the script " + line.script);
    }

    // Declared before the player, so that the folder is removed only after the game in it has been
    // taken down.
    std::optional<TemporaryFolder> temporaryData;
    if (line.options.dataFolder.empty()) line.options.dataFolder = temporaryData.emplace().Path();
    // The immediate exit runs no destructors and flushes no streams, so both are done by hand
    // first.
    line.options.onKill = [&] {
        std::cout.flush();
        temporaryData.reset();
        std::_Exit(0);
    };

    line.options.game = std::make_shared<GameKnowledge>();
    Player player(line.options, std::cout);
    // For "-" the file was never opened, and the script comes from standard input.
    player.Run(file.is_open() ? file : std::cin);
    if (Application::Current().ExitStatus().value_or(0) != 0) throw CommandError("The game ended with a failure");
}

}  // namespace

int main(int count, char** arguments) {
    try {
        Play(CommandLine::Parse({arguments + 1, arguments + count}));
        return 0;
    } catch (const UsageError& error) {
        // A bad script line also ends here, since Player::Run keeps the kind of error.
        std::cerr << "fernhollow-drive: " << error.what() << '\n' << CommandLine::Usage << '\n';
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "fernhollow-drive: " << error.what() << '\n';
        return 1;
    }
}
