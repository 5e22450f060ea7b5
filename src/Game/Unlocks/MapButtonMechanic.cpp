/*
 * Shows the map button once the player's amount of one configured resource reaches the configured
 * amount. The view follows the stored status, so spending the resource afterwards does not hide
 * the button again.
 */
#include "Game/Unlocks/MapButtonMechanic.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "General/GameResources/GameResourcesManager.h"

namespace Fernhollow {

void MapButtonMechanic::Construct(GameResourcesManager& gameResourcesManager) {
    _gameResourcesManager = gameResourcesManager;
}

bool MapButtonMechanic::IsReached() const {
    const Weak<GameResourceLogic> resource = _gameResourcesManager->GetResource(_unlockResource->type);
    return resource->Amount() >= _unlockResource->amount;
}

void MapButtonMechanic::Subscribe() {
    if (!IsClosed()) return;
    // The arguments are ignored: a change of any resource leads to a fresh read of the one that
    // counts.
    _gameResourcesManager->OnResourceChanged.Add(
        this, [this](GameResourceType, int, const std::string&) { OpenIfReached(); });
}

void MapButtonMechanic::Unsubscribe() {
    if (_gameResourcesManager) _gameResourcesManager->OnResourceChanged.RemoveAll(this);
}

void MapButtonMechanic::UpdateView() {
    _mapButton->SetActive(IsOpened());
}

DESCRIBE(MapButtonMechanic) {
    type.Field("_unlockResource", &MapButtonMechanic::_unlockResource)
        .Field("_mapButton", &MapButtonMechanic::_mapButton);
}

}  // namespace Fernhollow
