#pragma once

#include <optional>
#include <sstream>

#include "tools/drive/Player.h"

namespace Fernhollow {

/// The real game under the scripted player, on a copy of a late save whose board is full.
class LateGame {
public:
    /// For a run whose log stays out of the results.
    static Drive::PlayerOptions OptionsFor(const std::filesystem::path& dataFolder);
    /// Copies the save into a data folder. The first call makes it, by playing, so no other game may be running.
    static void CopySaveTo(const std::filesystem::path& dataFolder);

    LateGame();

    Drive::Player& Player() { return *_player; }

    /// Puts items from the flower chain into the empty cells.
    static void FillBoard();
    /// Replaces whatever is in the cell.
    static void Put(const std::string& item, Vec2Int cell);
    /// Empty for an empty cell.
    static std::string ItemAt(Vec2Int cell);

private:
    TemporaryFolder _data;
    std::ostringstream _output;
    std::optional<Drive::Player> _player;
};

}  // namespace Fernhollow
