/*
 * Creates, places, saves and destroys board items with their covers, and announces the steps
 * through events. Spawning and replacing both build the item with CreateItem, put it into a cell
 * and end in FinishSpawn. Loading takes the same creation path under its own reason and then puts
 * the saved state on top. Creation and destruction mark the boards as dirty themselves, so callers
 * need not. Many events fire in the middle of an operation, so the order of the calls decides what
 * a listener finds.
 */
#include "Core/Merge/Items/ItemsManager.h"

#include <ranges>

#include "Architecture/Logger/Log.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Covers/MergeCoverBaseBehaviour.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/Rewards/MergeDiscoveryManager.h"
#include "Core/Merge/Rules/IMergeMediator.h"
#include "Engine/Injection/DiContainer.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "General/GameResources/GameResourcesManager.h"

namespace Fernhollow {

namespace {

// Restored items raise the same creation events as new ones; this text is what lets listeners tell
// them apart.
constexpr const char* LoadReason = "Initialization";

/// The model that a save names, if it still exists and is of the kind that has these settings.
template <class Settings>
EntityModel* FindSavedModel(const EntitySave& save, std::string_view kind) {
    EntityModel* model = EntityModel::ByName().ValueOr(save.entityId);
    // A model of the wrong kind is refused like a missing one: an item without its base behaviour
    // would make MergeItemBaseBehaviour::Of throw later.
    if (model && model->GetSettings<Settings>()) return model;
    Log::Error("The save names the unknown {0} '{1}'; it is left out", kind, save.entityId);
    return nullptr;
}

}  // namespace

ItemsManager::ItemsManager(Lazy<BoardsManager> boardsManager, MergeDiscoveryManager& discoveryManager,
                           DiContainer& container, GameResourcesManager& gameResourcesManager, IMergeMediator& mediator)
    : _boardsManager(std::move(boardsManager)),
      _discoveryManager(discoveryManager),
      _container(container),
      _gameResourcesManager(gameResourcesManager),
      _mediator(mediator) {}

EntityInstance& ItemsManager::CreateItem(EntityModel& entityModel, const std::string& reason, const Covers& covers,
                                         Vec2 position) {
    _boardsManager->SetDirty();
    const Ref<EntityInstance> item = EntityInstance::Create(entityModel, _container, true);
    // Loaded items are counted too, since LoadItem comes through here. DestroyItem takes the one
    // off again, so the two must stay paired.
    item->model->SetInstancesCount(item->model->InstancesCount() + 1);
    OnItemCreatedPosition(*item, position);
    for (const auto& cover : covers) CreateCover(*cover, *item, reason);
    // The general events wait for the covers passed in, so that their listeners meet the item with
    // these already made.
    OnItemCreated(*item);
    OnItemCreatedSource(*item, reason);
    return *item;
}

EntityInstance& ItemsManager::CreateCover(EntityModel& coverModel, EntityInstance& itemEntity,
                                          const std::string& source) {
    _boardsManager->SetDirty();
    const Ref<EntityInstance> cover = EntityInstance::Create(coverModel, _container, false);
    // The cover is tied to its item before Init, so that Init can already rely on it.
    MergeCoverBaseBehaviour::Of(*cover).SetItemEntity(itemEntity);
    cover->Init();
    OnCoverCreated(*cover);
    OnCoverCreatedSource(*cover, source);
    return *cover;
}

void ItemsManager::DestroyItem(EntityInstance& itemEntity, const std::string& reason) {
    auto& item = MergeItemBaseBehaviour::Of(itemEntity);
    if (item.IsGone()) return;
    // Set before anything else happens, so that a listener or cover that calls DestroyItem again
    // returns at the check above and the instance count drops only once.
    item.DestroyReason = reason;

    // Walks a copy, because destroying a cover may detach it and so change item.covers. The list
    // has the top cover first, so in reverse the lowest goes first: orders 5 and 2 are destroyed
    // as 2, then 5.
    for (const auto covers = item.covers; const auto& cover : covers | std::views::reverse) {
        DestroyCover(cover->CoverEntity(), reason);
    }
    _boardsManager->SetDirty();
    itemEntity.Dispose();
    itemEntity.model->SetInstancesCount(itemEntity.model->InstancesCount() - 1);
    OnItemDestroyed(itemEntity);
    OnItemDestroyedSource(itemEntity, reason);
    // Looked up only after the events, so an item that lies in no cell by then leaves the board
    // untouched.
    if (BoardCell* cell = item.FindCell()) cell->SetItem(nullptr);
}

void ItemsManager::DestroyCover(EntityInstance& coverEntity, const std::string& reason) {
    // Attachment is the sign that a cover still exists, as DestroyReason is for items.
    if (!MergeCoverBaseBehaviour::Of(coverEntity).IsAttached()) return;
    _boardsManager->SetDirty();
    coverEntity.Dispose();
    OnCoverDestroyed(coverEntity);
    OnCoverDestroyedSource(coverEntity, reason);
}

EntityInstance& ItemsManager::SpawnItemToCell(EntityModel& entityModel, const std::string& reason, Vec2 position,
                                              BoardCell& emptyCell, bool callSpawnBehaviour, const Covers& covers) {
    EntityInstance& item = CreateItem(entityModel, reason, covers, position);
    emptyCell.SetItem(&item, false, false);
    // The true asks for an animation. ReplaceItemInCell passes false, as its item appears where
    // the old one stood.
    OnItemCreatedAndSetted(item, emptyCell, true);
    FinishSpawn(item, position, callSpawnBehaviour);
    return item;
}

EntityInstance& ItemsManager::ReplaceItemInCell(EntityModel& targetModel, const std::string& reason,
                                                BoardCell& targetCell, bool callSpawnBehaviour, const Covers& covers) {
    // Read before the old item is destroyed, since ViewPosition falls back to the origin once
    // there is no view. The cell must hold an item.
    const Vec2 position = MergeItemBaseBehaviour::Of(*targetCell.item).ViewPosition();
    DestroyItem(*targetCell.item, reason);
    EntityInstance& item = CreateItem(targetModel, reason, covers, position);
    targetCell.SetItem(&item);
    OnItemCreatedAndSetted(item, targetCell, false);
    FinishSpawn(item, position, callSpawnBehaviour);
    return item;
}

void ItemsManager::FinishSpawn(EntityInstance& item, Vec2 position, bool callSpawnBehaviour) {
    _discoveryManager.Discover(*item.model);
    _boardsManager->SetDirty();
    // The cell is filled by now, so handlers act on a placed item. One that spawns another item
    // comes through FinishSpawn itself, so the mediator hears of the inner item first.
    if (callSpawnBehaviour) MergeItemBaseBehaviour::Of(item).ExecuteSpawn(position);
    _mediator.ItemSpawned();
}

EntityInstance* ItemsManager::TrySpawnItemToRandomCell(EntityModel& entityModel, const std::string& reason,
                                                       Vec2 position, bool callSpawnBehaviour) {
    if (BoardCell* cell = _boardsManager->currentBoard->GetRandomEmptyCell()) {
        return &SpawnItemToCell(entityModel, reason, position, *cell, callSpawnBehaviour);
    }
    _mediator.NotEnoughSpaceOnBoard(position);
    return nullptr;
}

EntityInstance* ItemsManager::TrySpawnItemToNearestCell(EntityModel& entityModel, const std::string& reason,
                                                        Vec2 position, bool callSpawnBehaviour, const Covers& covers) {
    // Unlike TrySpawnItemToRandomCell, this does not tell the player of a full board; the null
    // leaves that to the caller.
    BoardCell* cell = _boardsManager->currentBoard->GetNearestEmptyCell(position);
    return cell ? &SpawnItemToCell(entityModel, reason, position, *cell, callSpawnBehaviour, covers) : nullptr;
}

void ItemsManager::ConsumeItem(GameResourceType type, int amount, EntityInstance& itemEntity) {
    OnPreConsumeItem(itemEntity, type, amount);
    _gameResourcesManager.AddResource(type, amount, "ConsumeItem");
    DestroyItem(itemEntity, "Consume");
    // The entity is already disposed and out of its cell here. A listener that needs its place or
    // view must use OnPreConsumeItem, which fires while the item is intact.
    OnConsumeItem(itemEntity, type, amount);
}

std::optional<ItemSave> ItemsManager::SaveItem(EntityInstance* entity) const {
    if (!entity) return std::nullopt;
    ItemSave save{entity->Save(), {}};
    for (const auto& cover : MergeItemBaseBehaviour::Of(*entity).covers) {
        // SaveCover gives no value only for null, which the address of a cover's entity cannot be,
        // so the result can be dereferenced.
        save.covers.push_back(*SaveCover(&cover->CoverEntity()));
    }
    return save;
}

std::optional<EntitySave> ItemsManager::SaveCover(EntityInstance* coverEntity) const {
    if (!coverEntity) return std::nullopt;
    return coverEntity->Save();
}

EntityInstance* ItemsManager::LoadItem(const std::optional<ItemSave>& save) {
    // An empty save also ends in null, but without the error that an unknown model logs.
    EntityModel* model = save ? FindSavedModel<MergeItemBaseSettings>(save->itemData, "item") : nullptr;
    if (!model) return nullptr;
    // No covers are passed, so the creation events fire for a bare item, before its saved state is
    // loaded.
    EntityInstance& item = CreateItem(*model, LoadReason);
    item.Load(save->itemData);
    // Saved top first and attached in that order; the stable sort in RefreshCovers then keeps
    // covers of equal order as they were. A cover with an unknown model is skipped and the item
    // stays.
    for (const EntitySave& cover : save->covers) LoadCover(cover, item);
    return &item;
}

EntityInstance* ItemsManager::LoadCover(const EntitySave& save, EntityInstance& itemEntity) {
    EntityModel* model = FindSavedModel<MergeCoverBaseSettings>(save, "cover");
    if (!model) return nullptr;
    EntityInstance& cover = CreateCover(*model, itemEntity, LoadReason);
    cover.Load(save);
    return &cover;
}

Board* ItemsManager::currentBoard() const {
    return _boardsManager->currentBoard;
}

DESCRIBE(ItemsManager) {}

}  // namespace Fernhollow
