/*
 * Listens to balance changes, records the name of each resource type the first time one arrives,
 * and then announces it. The record is fetched in Load, which must therefore run before a query or
 * a change comes in.
 */
#include "General/GameResources/GameResourceDiscoveryManager.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "General/GameResources/GameResourcesManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

GameResourceDiscoveryManager::GameResourceDiscoveryManager(SaveManager& saveManager,
                                                           GameResourcesManager& gameResourcesManager)
    : _saveManager(saveManager), _gameResourcesManager(gameResourcesManager) {
    _gameResourcesManager.OnResourceChanged.Add(this, &GameResourceDiscoveryManager::HandleResourceChanged);
}

bool GameResourceDiscoveryManager::GetStatus(GameResourceType type) const {
    return Contains(_saveData->discoveredResources, NameOf(type));
}

void GameResourceDiscoveryManager::Load() {
    _saveData = _saveManager.Get<GameResourceDiscoverySaveData>();
}

void GameResourceDiscoveryManager::Save() {
    _saveManager.Set(*_saveData);
}

void GameResourceDiscoveryManager::Dispose() {
    // The event holds a handler bound to this object, which must not be called once the object is
    // gone.
    _gameResourcesManager.OnResourceChanged.RemoveAll(this);
}

void GameResourceDiscoveryManager::HandleResourceChanged(GameResourceType type, int, const std::string&) {
    // Keeps each name in the list once and limits the announcement to one per type: a second gain
    // of Coins ends here.
    if (GetStatus(type)) return;
    _saveData->discoveredResources.push_back(NameOf(type));
    SetDirty(true);
    // Raised last, so that a listener asking GetStatus already gets true.
    OnResourceDiscovered(type);
}

DESCRIBE(GameResourceDiscoverySaveData, "Fernhollow.Bramblepaw.GameResourceDiscoverySaveData") {
    type.Field("discoveredResources", &GameResourceDiscoverySaveData::discoveredResources);
}

DESCRIBE(GameResourceDiscoveryManager) {}

}  // namespace Fernhollow
