#pragma once

#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/Event.h"
#include "Engine/Object/IDisposable.h"
#include "General/GameResources/GameResourceType.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class GameResourcesManager;
class SaveManager;

class GameResourceDiscoverySaveData final : public SaveObject {
public:
    /// The names of the types, in the order of their discovery.
    std::vector<std::string> discoveredResources;
};

/// Remembers which resources the player has ever had, so that the others can stay hidden. Any change counts.
class GameResourceDiscoveryManager final : public ISaveEntity, public ILoader, public IDisposable {
public:
    GameResourceDiscoveryManager(SaveManager& saveManager, GameResourcesManager& gameResourcesManager);

    Event<GameResourceType> OnResourceDiscovered;

    bool GetStatus(GameResourceType type) const;

    void Load() override;
    void Save() override;
    void Dispose() override;

private:
    void HandleResourceChanged(GameResourceType type, int amount, const std::string& reason);

    SaveManager& _saveManager;
    GameResourcesManager& _gameResourcesManager;
    Ref<GameResourceDiscoverySaveData> _saveData;
};

}  // namespace Fernhollow
