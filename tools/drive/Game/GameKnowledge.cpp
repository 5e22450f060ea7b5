/*
 * Tells the scripted player about the running game and carries out the commands that need it.
 * Whatever concerns cells goes through ShownBoard first, then from a cell to its view and through
 * the main camera to a point on the screen. Nothing is cached, so each answer is that of the
 * moment.
 */
#include "tools/drive/Game/GameKnowledge.h"

#include <ostream>

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Boot/GameStarter.h"
#include "General/Entities/EntityInstance.h"
#include "General/Tutorials/TutorialsManager.h"
#include "Submodule/MergeView/Board/BoardView.h"
#include "tools/drive/Game/GameServices.h"
#include "tools/drive/Game/GameState.h"
#include "tools/drive/Game/Play/Playthrough.h"
#include "tools/drive/Game/Pupil.h"
#include "tools/drive/Player.h"

namespace Fernhollow::Drive {

namespace {

/// Null while the board is not on screen.
const BoardView* ShownBoard() {
    // A view that has no cells yet counts as no board at all, so callers need just one null check.
    const auto* view = Scenes::Current().FindComponent<BoardView>();
    return view && !view->cellsView.empty() ? view : nullptr;
}

Vec2 ScreenPointOf(const BoardCellView& view) {
    return Camera::Main().WorldToScreen(view.GetObject().Position());
}

}  // namespace

bool GameKnowledge::IsPlayable() {
    const auto* starter = Scenes::Current().FindComponent<GameStarter>();
    return starter && starter->IsStarted() && ShownBoard();
}

// An unknown kind gives nullopt, while a cell that cannot be given is an error. A value of "3,4"
// means x 3 and y 4.
std::optional<Vec2> GameKnowledge::Locate(const std::string& kind, const std::string& value) {
    if (kind != "cell") return std::nullopt;
    const Vec2 position = ToPair(value);
    const BoardView* board = ShownBoard();
    if (!board) throw CommandError("The board is not on the screen");

    const BoardCell* cell = Service<BoardsManager>().currentBoard->Item(RoundToInt(position.x), RoundToInt(position.y));
    if (!cell) throw CommandError("The board has no cell " + value);
    return ScreenPointOf(*board->ViewOf(cell));
}

std::vector<Vec2> GameKnowledge::PlacesOfInterest() {
    const BoardView* board = ShownBoard();
    if (!board) return {};

    // Most cells are shut at first, so those that can be played with are listed several times.
    constexpr int PlayableWeight = 8;
    std::vector<Vec2> places;
    for (const auto& [cell, view] : board->cellsView) {
        // With 10 playable cells and 50 others the list has 80 + 50 entries, so an even pick from
        // it hits a playable cell 80 times in 130.
        const bool isPlayable = cell->item && MergeItemBaseBehaviour::Of(*cell->item).AllowSelect;
        places.insert(places.end(), isPlayable ? PlayableWeight : 1, ScreenPointOf(*view));
    }
    return places;
}

// False means that the command is not one of these, as with "play tutorial now", where the extra
// word spoils the match. The command needs at least one word, because front() is read without a
// check.
bool GameKnowledge::TryRun(Player& player, const Words& command) {
    if (command == Words{"play", "tutorial"}) {
        PlayTutorial(player);
        return true;
    }
    if (command.size() == 3 && command[0] == "play" && command[1] == "level") {
        const int level = ToNumber<int>(command[2]);
        player.Output() << New<Playthrough>(player)->Reach(level).ToText();
        return true;
    }
    if (command == Words{"skip", "tutorials"}) {
        Service<TutorialsManager>().SkipAllTutorials();
        return true;
    }
    if (command.front() != "state") return false;
    if (command.size() > 1) throw UsageError("state takes nothing after it");
    player.Output() << GameState::Read().ToJson() << '\n';
    return true;
}

}  // namespace Fernhollow::Drive
