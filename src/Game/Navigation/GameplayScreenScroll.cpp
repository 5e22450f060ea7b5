/*
 * Turns a screen request from the game state controller into a sideways slide. The request is
 * matched to a page by its type, and what `Accept` returns travels with the slide as its callback.
 * A move to the merge screen also enables the current board's behaviours once the request
 * completes.
 */
#include "Game/Navigation/GameplayScreenScroll.h"

#include "Architecture/Logger/Log.h"
#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/Game/GameStateController.h"

namespace Fernhollow {

void GameplayScreenScroll::Construct(GameStateController& gameStateController, BoardsManager& boardsManager) {
    _gameStateController = gameStateController;
    _boardsManager = boardsManager;
}

void GameplayScreenScroll::WhenStarted() {
    // Goes first, so that the start page is set up before a request can arrive.
    HorizontalScreenScroll::WhenStarted();
    _gameStateController->OnScreenSwitching.Add(this, &GameplayScreenScroll::OnScreenSwitching);
}

void GameplayScreenScroll::OnScreenSwitching(ScreenSwitch& request) {
    IGameplayScrollItem* item = ItemOfType(request.Type);
    if (!item) return Log::Error("ScrollItem with type: {0} not found", request.Type.EnumValue);
    // Must come before `Accept`: `GoToItem` drops the callback during a slide, and an accepted
    // request would then never be finished.
    if (IsSliding()) return;

    // Subscribes before the move, because for the page already shown `GoToItem` calls back at
    // once.
    if (request.Type == GameplayType::MERGE) request.OnCompleted.Add(this, &GameplayScreenScroll::HandleScrollComplete);
    GoToItem(*item, request.Param, request.Accept());
}

IGameplayScrollItem* GameplayScreenScroll::ItemOfType(const MultiEnum& type) const {
    for (const auto& item : Items()) {
        if (auto* screen = item->As<IGameplayScrollItem>(); screen && screen->Type() == type) return screen;
    }
    return nullptr;
}

void GameplayScreenScroll::HandleScrollComplete() {
    if (Board* board = _boardsManager->currentBoard) board->EnableBehaviours();
}

DESCRIBE(GameplayScreenScroll) {}

}  // namespace Fernhollow
