#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Core/Merge/Board/MergeSaveData.h"
#include "Engine/Object/Event.h"
#include "Engine/Reflection/Resolver.h"
#include "Engine/System/Maths/Math.h"
#include "General/GameResources/GameResourceType.h"

namespace Fernhollow {

namespace Engine {
class DiContainer;
}
class Board;
class BoardCell;
class BoardsManager;
class EntityInstance;
class EntityModel;
class GameResourcesManager;
class IMergeMediator;
class MergeDiscoveryManager;

/// The only maker and destroyer of board items and covers. Each step carries a reason, which listeners compare as
/// exact text. A `position` is where the new item's view starts, in the world.
class ItemsManager final : public virtual Object {
public:
    using Covers = std::vector<Ref<EntityModel>>;

    /// The reason for items that go only because their board is rebuilt.
    static constexpr const char* UnloadReason = "Unload";

    ItemsManager(Lazy<BoardsManager> boardsManager, MergeDiscoveryManager& discoveryManager, DiContainer& container,
                 GameResourcesManager& gameResourcesManager, IMergeMediator& mediator);

    /// The item lies in no cell yet, and is freed with the frame unless something takes it.
    EntityInstance& CreateItem(EntityModel& entityModel, const std::string& reason, const Covers& covers = {},
                               Vec2 position = {});
    EntityInstance& CreateCover(EntityModel& coverModel, EntityInstance& itemEntity, const std::string& source);

    /// The covers go first, and the cell is emptied last. Destroying something twice does nothing.
    void DestroyItem(EntityInstance& itemEntity, const std::string& reason);
    void DestroyCover(EntityInstance& coverEntity, const std::string& reason);

    /// The cell is not tested: an item that lies there is pushed out of the board, for the caller to destroy.
    EntityInstance& SpawnItemToCell(EntityModel& entityModel, const std::string& reason, Vec2 position,
                                    BoardCell& emptyCell, bool callSpawnBehaviour = false, const Covers& covers = {});
    EntityInstance& ReplaceItemInCell(EntityModel& targetModel, const std::string& reason, BoardCell& targetCell,
                                      bool callSpawnBehaviour = false, const Covers& covers = {});
    /// Null on a full board, which the player is told of.
    EntityInstance* TrySpawnItemToRandomCell(EntityModel& entityModel, const std::string& reason, Vec2 position,
                                             bool callSpawnBehaviour = false);
    /// Null on a full board. Here the position is in cells.
    EntityInstance* TrySpawnItemToNearestCell(EntityModel& entityModel, const std::string& reason, Vec2 position,
                                              bool callSpawnBehaviour = false, const Covers& covers = {});

    /// Turns the item into an amount of a resource.
    void ConsumeItem(GameResourceType type, int amount, EntityInstance& itemEntity);

    std::optional<ItemSave> SaveItem(EntityInstance* entity) const;
    std::optional<EntitySave> SaveCover(EntityInstance* coverEntity) const;
    /// An item or cover whose model no longer exists is logged and gives null.
    EntityInstance* LoadItem(const std::optional<ItemSave>& save);
    EntityInstance* LoadCover(const EntitySave& save, EntityInstance& itemEntity);

    Board* currentBoard() const;

    /// Before the item has its covers: the time to make its view.
    Event<EntityInstance&, Vec2> OnItemCreatedPosition;
    Event<EntityInstance&> OnItemCreated;
    Event<EntityInstance&, const std::string&> OnItemCreatedSource;
    /// After a spawn or a replacement, but not after a merge.
    Event<EntityInstance&, BoardCell&, bool /*withAnimation*/> OnItemCreatedAndSetted;
    /// The item is disposed, but still in its cell.
    Event<EntityInstance&> OnItemDestroyed;
    Event<EntityInstance&, const std::string&> OnItemDestroyedSource;

    Event<EntityInstance&> OnCoverCreated;
    Event<EntityInstance&, const std::string&> OnCoverCreatedSource;
    Event<EntityInstance&> OnCoverDestroyed;
    Event<EntityInstance&, const std::string&> OnCoverDestroyedSource;

    Event<EntityInstance&, GameResourceType, int> OnPreConsumeItem;
    Event<EntityInstance&, GameResourceType, int> OnConsumeItem;

private:
    void FinishSpawn(EntityInstance& item, Vec2 position, bool callSpawnBehaviour);

    Lazy<BoardsManager> _boardsManager;
    MergeDiscoveryManager& _discoveryManager;
    DiContainer& _container;
    GameResourcesManager& _gameResourcesManager;
    IMergeMediator& _mediator;
};

}  // namespace Fernhollow
