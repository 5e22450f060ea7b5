/*
 * Refreshes the task button's badge when the level, a resource or a mechanic's status changes. The
 * value stays an empty string whatever the event.
 */
#include "Game/Badges/TaskButtonBadge.h"

#include "Engine/Reflection/Describe.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/IPlayerLevelProvider.h"
#include "Subsystem/MechanicNotifications/MechanicsStatusesManager.h"

namespace Fernhollow {

void TaskButtonBadge::Construct(IPlayerLevelProvider& playerLevelProvider, GameResourcesManager& gameResourcesManager,
                                MechanicsStatusesManager& mechanicsStatusesManager) {
    _playerLevelProvider = playerLevelProvider;
    _gameResourcesManager = gameResourcesManager;
    _mechanicsStatusesManager = mechanicsStatusesManager;
}

void TaskButtonBadge::Subscribe() {
    // The generic lambda accepts any arguments, so one handler fits three events whatever each of
    // them passes.
    const auto update = [this](const auto&...) { UpdateValue(); };
    _playerLevelProvider->OnChange.Add(this, update);
    _gameResourcesManager->OnResourceChanged.Add(this, update);
    _mechanicsStatusesManager->OnMechanicStatusChanged.Add(this, update);
}

void TaskButtonBadge::UnSubscribe() {
    // Each reference is checked by itself, so one that is already gone does not keep the others
    // from being detached.
    if (_playerLevelProvider) _playerLevelProvider->OnChange.RemoveAll(this);
    if (_gameResourcesManager) _gameResourcesManager->OnResourceChanged.RemoveAll(this);
    if (_mechanicsStatusesManager) _mechanicsStatusesManager->OnMechanicStatusChanged.RemoveAll(this);
}

DESCRIBE(TaskButtonBadge) {}

}  // namespace Fernhollow
