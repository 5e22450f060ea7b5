#pragma once

#include <optional>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "General/GameResources/GameResourceType.h"
#include "tools/drive/Game/GameServices.h"
#include "tools/drive/Game/GameState.h"
#include "tools/drive/Player.h"

namespace Fernhollow {

class BoardCell;
class EntityInstance;

/// The real game with its real content, played by the scripted player on an empty data folder. A scenario sets the
/// scene through the services, and then acts only as a player could. It fails if the game logs an error or
/// shows a term that has no text; set FERNHOLLOW_TEST_LOG to see the log.
class PlayTest : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    ~PlayTest() override;

    /// Boots to the first playable frame, with `options`.
    void Start();
    void Stop();
    /// Quits, and starts again after this many seconds.
    void Restart(double secondsAway = 0);
    /// Runs the lines of a script (see docs/testing.md), and gives what they print.
    std::string Run(const std::string& script);

    /// The errors logged since the last call, which then do not fail the test.
    Names TakeErrors() { return std::exchange(_errors, {}); }
    Drive::Player& Player() { return _player.value(); }
    const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }
    static Drive::GameState State() { return Drive::GameState::Read(); }
    template <class T>
    static T& Get() {
        return Drive::Service<T>();
    }

    /// Puts a template of the test's own, which may use the game's, on top of the interface.
    SceneObject& Spawn(const std::string& yaml);

    /// Takes everything off the board but the bag.
    static void ClearBoard();
    /// Lays an item, with its covers, in place of whatever the cell holds.
    static EntityInstance& Put(const std::string& item, Vec2Int cell, const Names& covers = {});
    static BoardCell& Cell(Vec2Int cell);
    /// "flower_2+crate+cobweb", or nothing for an empty cell.
    static std::string NameAt(Vec2Int cell);
    static int Balance(GameResourceType type);
    static void SetBalance(GameResourceType type, int amount);

    /// Set these before `Start`.
    Drive::PlayerOptions options;
    bool withTutorials = false;

private:
    void CollectErrors();

    TemporaryFolder _dataFolder;
    Names _errors;
    std::ostringstream _output;
    std::optional<Drive::Player> _player;
};

}  // namespace Fernhollow
