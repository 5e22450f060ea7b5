/*
 * Wires a button's click and three change events, of the player level, the resources and the
 * mechanic statuses, to handlers of this component. Construct stores the services and WhenWoken
 * subscribes to them, so the services must be in place before the component wakes.
 */
#include "Submodule/MergePanels/HUD/TaskButtonController.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Button.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/IPlayerLevelProvider.h"
#include "Subsystem/Game/IGameStateController.h"
#include "Subsystem/MechanicNotifications/MechanicsStatusesManager.h"

namespace Fernhollow {

void TaskButtonController::Construct(IGameStateController& gameStateController,
                                     IPlayerLevelProvider& playerLevelProvider, GameResourcesManager& resourcesManager,
                                     MechanicsStatusesManager& mechanicsStatusesManager) {
    _gameStateController = gameStateController;
    _playerLevelProvider = playerLevelProvider;
    _resourcesManager = resourcesManager;
    _mechanicsStatusesManager = mechanicsStatusesManager;
}

void TaskButtonController::WhenWoken() {
    _button->OnClick.Add(this, &TaskButtonController::HandleClick);
    // The three sources share one handler, which is not told which of them changed. The
    // subscriptions are made at waking, not at enabling, so they do not follow the component's
    // enabled state.
    _playerLevelProvider->OnChange.Add(this, &TaskButtonController::UpdateVisibility);
    _resourcesManager->OnResourceChanged.Add(this, &TaskButtonController::UpdateVisibility);
    _mechanicsStatusesManager->OnMechanicStatusChanged.Add(this, &TaskButtonController::UpdateVisibility);
}

DESCRIBE(TaskButtonController) {
    type.Field("_go", &TaskButtonController::_go).Field("_button", &TaskButtonController::_button);
}

}  // namespace Fernhollow
