#pragma once

#include <string>
#include <vector>

#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/Event.h"
#include "Engine/Object/IDisposable.h"
#include "Engine/Object/Ref.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

namespace Engine {
class SceneObject;
}
class EntityModel;
class IMergeMediator;
class ItemsManager;
class MergeDiscoveryManager;
class MergeScreenModel;
class SaveManager;

class MergeRewardsSaveData final : public SaveObject {
public:
    /// The names of the models, the head first.
    std::vector<std::string> rewardsItemsQueue;
};

/// The inbox: rewarded items that wait, first in, first out, for the player to put them on the board.
class RewardsQueueManager final : public ISaveEntity, public ILoader, public virtual IDisposable {
public:
    RewardsQueueManager(ItemsManager& itemsManager, SaveManager& saveManager, MergeScreenModel& mergeScreenModel,
                        MergeDiscoveryManager& mergeDiscoveryManager, IMergeMediator& mergeMediator);

    void AddItem(EntityModel& entityModel);
    /// Moves the first item with this ID, if there is one, to the head.
    void SetFirstInInbox(const std::string& itemID);
    /// Puts the head on a random empty cell. On a full board it keeps its place.
    void SpawnItem();

    /// Where placed items fly from.
    void SetRewardAnchor(SceneObject* anchor);
    void RefreshRewardInView();

    void Load() override;
    void Save() override;
    void Dispose() override;

    /// The head first.
    std::vector<Ref<EntityModel>> items;

    Event<EntityModel&> OnRewardAdded;
    Event<EntityModel&> OnRewardSpawned;

private:
    ItemsManager& _itemsManager;
    SaveManager& _saveManager;
    MergeScreenModel& _mergeScreenModel;
    MergeDiscoveryManager& _mergeDiscoveryManager;
    IMergeMediator& _mergeMediator;
    Ref<MergeRewardsSaveData> _saveData;
    Weak<SceneObject> _rewardAnchor;
};

}  // namespace Fernhollow
