#include "Game/Map/MapBtnController.h"

#include "Engine/Reflection/Describe.h"
#include "Game/Buildings/BuildingsManager.h"
#include "General/GameResources/GameResourcesManager.h"
#include "Subsystem/NotificationBadge/SimpleBadge.h"

namespace Fernhollow {

void MapBtnController::Construct(GameResourcesManager& gameResourcesManager, BuildingsManager& buildingsManager) {
    _gameResourcesManager = gameResourcesManager;
    _buildingsManager = buildingsManager;
}

void MapBtnController::WhenStarted() {
    _gameResourcesManager->OnResourceChanged.Add(this,
                                                 [this](GameResourceType, int, const std::string&) { UpdateView(); });
    UpdateView();
}

void MapBtnController::UpdateView() {
    const bool ready = _buildingsManager->HasReadyToUpgrade();
    _mapIcon->SetActive(!ready);
    _hammerIcon->SetActive(ready);
    ready ? _notify->Show() : _notify->Hide();
    if (ready && !_animationInProgress) _showAnimator->RebuildAndPlay();
    _animationInProgress = ready;
}

DESCRIBE(MapBtnController) {
    type.Field("_mapIcon", &MapBtnController::_mapIcon)
        .Field("_hammerIcon", &MapBtnController::_hammerIcon)
        .Field("_notify", &MapBtnController::_notify)
        .Field("_showAnimator", &MapBtnController::_showAnimator);
}

}  // namespace Fernhollow
