#pragma once

#include <string>
#include <vector>

#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/Event.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Object/Ref.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class EntityModel;
class SaveManager;

class MergeDiscoverySaveData final : public SaveObject {
public:
    /// IDs, in the order of discovery.
    std::vector<std::string> discoveredItems;
};

/// Remembers which items the player has come across, and counts which ones quests ask for.
class MergeDiscoveryManager final : public ISaveEntity, public ILoader {
public:
    enum class ItemStatus { NotDiscovered = 0, Discovered = 1, NeedByQuest = 2 };

    explicit MergeDiscoveryManager(SaveManager& saveManager) : _saveManager(saveManager) {}

    /// Discovers every variant of the item's level in its chain.
    void Discover(const EntityModel& model);
    bool IsDiscovered(const EntityModel& model) const;
    /// A discovered item stays `Discovered` while a quest needs it.
    ItemStatus GetStatus(const EntityModel& model) const;
    ItemStatus GetStatus(const std::string& modelID) const;

    void AddNeededByQuest(EntityModel& model);
    void RemoveNeededByQuest(EntityModel& model);

    void Load() override;
    void Save() override;

    Event<EntityModel&> OnItemDiscovered;
    Event<EntityModel&> OnNeededByQuestAdded;
    Event<EntityModel&> OnNeededByQuestRemoved;

private:
    SaveManager& _saveManager;
    /// Until `Load`, a record of its own that collects the early discoveries.
    Ref<MergeDiscoverySaveData> _saveData = New<MergeDiscoverySaveData>();
    OrderedMap<std::string, int> _needByQuest;
};

}  // namespace Fernhollow
