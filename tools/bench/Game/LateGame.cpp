/*
 * Boots the real game under a scripted player on a private copy of a prepared save. The save is
 * played once per process into a temporary folder, and later games start from copies of it, so
 * what one benchmark changes does not reach the next. The static helpers reach the board through
 * the services of the game that is running, so a player has to exist before they are called.
 */
#include "tools/bench/Game/LateGame.h"

#include <fmt/format.h>

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Engine/Object/Console.h"
#include "General/Entities/EntityInstance.h"
#include "General/Entities/EntityModel.h"
#include "tools/drive/Game/GameKnowledge.h"
#include "tools/drive/Game/GameServices.h"

namespace Fernhollow {
namespace {

namespace fs = std::filesystem;

constexpr const char* Reason = "Benchmark";
constexpr int FlowerLevels = 8;

/// Played years before the runs that load it, so that it lies in the past of the real clock too.
void MakeSave(const fs::path& dataFolder) {
    Drive::PlayerOptions options = LateGame::OptionsFor(dataFolder);
    options.utc = DateTime::FromDate(2024, 1, 1);
    std::ostringstream output;
    Drive::Player player(options, output);
    for (const char* line : {"play level 12", "skip tutorials", "wait 5"}) player.Run(line);
    // Fills the board while this player's game is still running, since FillBoard works on the live
    // board and not on the files.
    LateGame::FillBoard();
    player.Wait(1);
}

}  // namespace

Drive::PlayerOptions LateGame::OptionsFor(const fs::path& dataFolder) {
    Drive::PlayerOptions options;
    options.dataFolder = dataFolder;
    options.game = std::make_shared<Drive::GameKnowledge>();
    options.beforeBoot = [] { Console::SetPrinting(false); };
    return options;
}

void LateGame::CopySaveTo(const fs::path& dataFolder) {
    static const TemporaryFolder original;
    // The static folder outlives the call, so being empty marks the first use. Later calls find
    // the save there and go straight to the copy.
    if (fs::is_empty(original.Path())) MakeSave(original.Path());
    fs::copy(original.Path(), dataFolder, fs::copy_options::recursive);
}

LateGame::LateGame() {
    CopySaveTo(_data.Path());
    // The save has to be in the folder before the player is built, hence the late construction.
    // The player is also the last member, so it is destroyed before the stream and the folder that
    // it uses.
    _player.emplace(OptionsFor(_data.Path()), _output);
    _player->Wait(5);
}

void LateGame::FillBoard() {
    int count = 0;
    for (const auto& cell : Drive::Service<BoardsManager>().currentBoard->AllCells) {
        // The count moves on only when a cell is filled, so the levels run from 1 to 8 and start
        // again without gaps: the ninth item is flower_1.
        if (cell->Active && !cell->item) Put(fmt::format("flower_{}", count++ % FlowerLevels + 1), cell->pos);
    }
}

void LateGame::Put(const std::string& item, Vec2Int position) {
    auto& items = Drive::Service<ItemsManager>();
    BoardCell& cell = *Drive::Service<BoardsManager>().currentBoard->Item(position);
    // Clears the cell first, so that the old item is destroyed through the manager and not merely
    // replaced in the cell.
    if (cell.item) items.DestroyItem(*cell.item, Reason);

    EntityInstance& made = items.CreateItem(*EntityModel::ByName().At(item), Reason, {});
    cell.SetItem(&made);
    items.OnItemCreatedAndSetted(made, cell, false);
    MergeItemBaseBehaviour::Of(made).Enable();
}

std::string LateGame::ItemAt(Vec2Int position) {
    const EntityInstance* item = Drive::Service<BoardsManager>().currentBoard->Item(position)->item;
    return item ? item->model->ID : "";
}

}  // namespace Fernhollow
