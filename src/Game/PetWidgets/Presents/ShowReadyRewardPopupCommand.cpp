/*
 * Waits until the UI is loaded and no state switch is running, then shows the popup.
 */
#include "Game/PetWidgets/Presents/ShowReadyRewardPopupCommand.h"

#include "Engine/Async/Wait.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/Game/GameplayType.h"
#include "Subsystem/Game/IGameStateController.h"
#include "Subsystem/UI/PetsWindowType.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

const Type& ShowReadyRewardPopupCommandHandler::CommandType() const {
    return TypeOf<ShowReadyRewardPopupCommand>();
}

Task<bool> ShowReadyRewardPopupCommandHandler::Execute(IAsyncCommand& command) {
    return ShowPopup(command.As<ShowReadyRewardPopupCommand>()->PopupModel);
}

// The model is taken by value: the wait can span many frames, and the coroutine's own reference
// keeps it alive.
Task<bool> ShowReadyRewardPopupCommandHandler::ShowPopup(Ref<ReadyRewardPopupModel> model) {
    while (!_uiManager.IsLoaded || _gameStateController.Switching()) co_await NextFrame();
    // Checked after the wait, since a switch may change the gameplay type.
    if (!_gameStateController.CheckGameplayType(GameplayType::EXPEDITION)) co_return false;
    _uiManager.Show(PetsWindowType::ReadyRewardPopup, model);
    // Reports that the popup was requested, without waiting for it to close.
    co_return true;
}

DESCRIBE(ShowReadyRewardPopupCommand) {}
DESCRIBE(ShowReadyRewardPopupCommandHandler) {}

}  // namespace Fernhollow
