/*
 * Switches the map button between its map icon and its hammer icon, together with a badge and an
 * animation, from a single condition. Construct has to come before WhenStarted, which subscribes
 * to two events; both lead to the same full recomputation, so the handlers ignore what changed.
 */
#include "Game/Map/MapBtnController.h"

#include "Engine/Reflection/Describe.h"
#include "Game/Buildings/BuildingsManager.h"
#include "General/GameResources/GameResourcesManager.h"
#include "Subsystem/MechanicNotifications/MechanicsStatusesManager.h"
#include "Subsystem/NotificationBadge/SimpleBadge.h"

namespace Fernhollow {

void MapBtnController::Construct(GameResourcesManager& gameResourcesManager, BuildingsManager& buildingsManager,
                                 MechanicsStatusesManager& mechanicsStatusesManager) {
    _gameResourcesManager = gameResourcesManager;
    _buildingsManager = buildingsManager;
    _mechanicsStatusesManager = mechanicsStatusesManager;
}

void MapBtnController::WhenStarted() {
    _gameResourcesManager->OnResourceChanged.Add(this,
                                                 [this](GameResourceType, int, const std::string&) { UpdateView(); });
    _mechanicsStatusesManager->OnMechanicStatusChanged.Add(
        this, [this](const std::string&, EMechanicStatus) { UpdateView(); });
    // The events report later changes only, so the first state is drawn here.
    UpdateView();
}

bool MapBtnController::IsUnlocked() const {
    return _mechanicsStatusesManager->GetMechanicStatus(_unlockedBy) != EMechanicStatus::Closed;
}

void MapBtnController::UpdateView() {
    const bool ready = IsUnlocked() && _buildingsManager->HasReadyToUpgrade();
    _mapIcon->SetActive(!ready);
    _hammerIcon->SetActive(ready);
    ready ? _notify->Show() : _notify->Hide();
    // The flag holds the previous value of `ready`, not whether the animation is still running.
    // Resource changes can come in quick succession, and without it each would restart the
    // animation: the results false, true, true, false, true play it on the second and the fifth.
    if (ready && !_animationInProgress) _showAnimator->RebuildAndPlay();
    _animationInProgress = ready;
}

DESCRIBE(MapBtnController) {
    type.Field("_mapIcon", &MapBtnController::_mapIcon)
        .Field("_hammerIcon", &MapBtnController::_hammerIcon)
        .Field("_notify", &MapBtnController::_notify)
        .Field("_showAnimator", &MapBtnController::_showAnimator)
        .Field("_unlockedBy", &MapBtnController::_unlockedBy);
}

}  // namespace Fernhollow
