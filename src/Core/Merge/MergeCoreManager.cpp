/*
 * Ties the merge boards to saving and to quests. Load restores the boards, then lists the main
 * board's items and empty cells; the item handlers keep the item list current afterwards, and a
 * change to it leads to a recount for the quest elements that wait on that model. Taking draws
 * random items from this list and destroys them, while giving fills random empty cells and sends
 * the rest to the rewards queue. Load must run before Save, because both work on the same save
 * object.
 */
#include "Core/Merge/MergeCoreManager.h"

#include "Architecture/RandomUtilities/RandomUtils.h"
#include "Core/Merge/Blockers/MergeItemSpawnerBlockerAction.h"
#include "Core/Merge/Blockers/MergeItemSpawnerBlockerInfo.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Boosters/MergeItemSplitAction.h"
#include "Core/Merge/Bubbles/MergeCoverBubbleAction.h"
#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Covers/MergeCoverBaseBehaviour.h"
#include "Core/Merge/Generators/MergeItemSpawnerCooldownBehaviour.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/MergeSettings.h"
#include "Core/Merge/Rewards/MergeDiscoveryManager.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Core/Merge/Rewards/RewardsQueueManager.h"
#include "Core/Merge/Selection/MergeItemBaseInfo.h"
#include "Core/Merge/Selection/MergeItemUIInfoManager.h"
#include "Core/Merge/Selection/MergeScreenModel.h"
#include "Core/Merge/Selling/MergeItemSellAction.h"
#include "Engine/Reflection/Describe.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/Quests/Requirements/IQuestRequirementsHolder.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/AutoSaveManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

namespace {

constexpr const char* MainBoard = "main";

// The element must be a MergeItemQuestElement with its model set: the reference cast throws
// std::bad_cast on another type, and the model is dereferenced unchecked.
EntityModel& ModelOf(QuestElement& element) {
    return *dynamic_cast<MergeItemQuestElement&>(element).entityModel;
}

/// This many of the items, at random.
std::vector<MergeItemBaseBehaviour*> Draw(std::vector<MergeItemBaseBehaviour*> items, int count) {
    // The list came in by value, so shuffling and cutting it leave the caller's own list alone.
    RandomUtils::Shuffle(items);
    // The clamp keeps resize from padding the list with null pointers or getting a negative size:
    // 5 asked of 3 items gives 3, and -1 gives 0.
    items.resize(std::clamp(count, 0, CountOf(items)));
    return items;
}

}  // namespace

MergeCoreManager::MergeCoreManager(AssetsManager& assetsManager, SaveManager& saveManager,
                                   AutoSaveManager& autoSaveManager, BoardsManager& boardsManager,
                                   ItemsManager& itemsManager, RewardsQueueManager& rewardsQueue,
                                   MergeDiscoveryManager& discoveryManager, MergeItemUIInfoManager& itemUiManager,
                                   GameResourcesManager& gameResourcesManager, MergeScreenModel& mergeScreenModel,
                                   IQuestRequirementsHolder& questRequirementsHolder)
    : settings(assetsManager.RequireModuleSettings<MergeSettings>()),
      _saveManager(saveManager),
      _autoSaveManager(autoSaveManager),
      _boardsManager(boardsManager),
      _itemsManager(itemsManager),
      _rewardsQueue(rewardsQueue),
      _discoveryManager(discoveryManager),
      _itemUiManager(itemUiManager),
      _gameResourcesManager(gameResourcesManager),
      _mergeScreenModel(mergeScreenModel),
      _questRequirementsHolder(questRequirementsHolder) {
    // Saved quests and the inbox name models, and load before the board does.
    EntityModel::Init();
    MergeChainModel::Init();
}

void MergeCoreManager::Initialize() {
    _itemUiManager.RegisterInfo<MergeItemSpawnerBlockerInfo>(0);
    _itemUiManager.RegisterInfo<MergeItemBaseInfo>(0);
    _itemUiManager.RegisterAction<MergeItemSellAction>(0);
    _itemUiManager.RegisterAction<MergeItemSpawnerBlockerAction>(100);
    _itemUiManager.RegisterAction<MergeItemSplitAction>(100);
    _itemUiManager.RegisterAction<MergeCoverBubbleAction>(400);
}

void MergeCoreManager::Load() {
    _saveData = _saveManager.Get<MergeSaveData>();
    _boardsManager.LoadBoards(*_saveData);
    _boardsManager.LoadBoardsFromPresets(settings.boardsPresets);
    _boardsManager.SelectMainBoard(MainBoard);
    _boardsManager.SelectBoard(MainBoard);
    // Needs the main board selected above, since without one it returns at once and the quests
    // would find no items to count.
    RefreshAvailableItems();
    DiscoverUncoveredItems();
}

void MergeCoreManager::DiscoverUncoveredItems() {
    for (const auto& [id, board] : _boardsManager.boards) {
        // Discover raises an event, so the loop walks a snapshot in case a listener changes which
        // cells are filled.
        for (const BoardCell* cell : Snapshot(board->FilledCells)) {
            if (MergeItemBaseBehaviour::Of(*cell->item).covers.empty()) _discoveryManager.Discover(*cell->item->model);
        }
    }
}

bool MergeCoreManager::Dirty() const {
    // The boards manager holds the only flag, so a change it notes on a board also marks this save
    // entity.
    return _boardsManager.Dirty;
}

void MergeCoreManager::SetDirty(bool dirty) {
    _boardsManager.Dirty = dirty;
}

void MergeCoreManager::Save() {
    _boardsManager.SaveBoards(*_saveData);
    _saveManager.Set(*_saveData);
}

const Type& MergeCoreManager::ElementType() const {
    return TypeOf<MergeItemQuestElement>();
}

void MergeCoreManager::AddRequirement(QuestElement& element, Quest&) {
    EntityModel& model = ModelOf(element);
    // Counted once for each element, not for each model, so that RemoveRequirement can undo it one
    // element at a time.
    _discoveryManager.AddNeededByQuest(model);
    MarkRequired(model, true);
    // The element gets its first count here; later changes reach it through RefreshRequirments,
    // once it is in the list below.
    element.SetAvailableAmount(GetAvailableForClaimCount(model));
    _requirements[&model].push_back(element.As<MergeItemQuestElement>());
}

void MergeCoreManager::RemoveRequirement(QuestElement& element) {
    EntityModel& model = ModelOf(element);
    auto* required = _requirements.Find(&model);
    // An element that was not added, or was already removed, stops here, which keeps the discovery
    // manager's count in step with this list.
    if (!required || !RemoveFirst(*required, element.As<MergeItemQuestElement>())) return;
    // An empty list is dropped, because the presence of the key is what tells that a model is
    // still required.
    if (required->empty()) _requirements.Remove(&model);

    _discoveryManager.RemoveNeededByQuest(model);
    // The map is asked again because the pointer above may refer to a removed entry. With two
    // elements for one model, the first removal keeps the mark and the second clears it.
    if (!_requirements.Contains(&model)) MarkRequired(model, false);
}

void MergeCoreManager::MarkRequired(EntityModel& model, bool required) {
    _questRequirementsHolder.SetRequiredByQuest(model.ID, required);
    // Listeners are told after the holder has changed, so they read the new state.
    model.InvokeChanged();
}

bool MergeCoreManager::CanTakeResource(QuestElement& element) {
    // The check also writes the fresh count into the element, so calling it changes what the
    // element reports as available.
    element.SetAvailableAmount(GetAvailableForClaimCount(ModelOf(element)));
    return element.CanBeClaimed();
}

bool MergeCoreManager::CanTakeResources(const QuestElements& elements) {
    OrderedMap<const EntityModel*, int> totals;
    for (const auto& element : elements) {
        // Amounts are summed per model, since elements of the same model draw on the same items.
        // Two elements of 3 each with 4 items available pass one by one, but the second brings the
        // total to 6 and the answer is false.
        int& total = totals[&ModelOf(*element)];
        // A negative amount counts as zero, so it cannot make room for another element, and the
        // saturating sum cannot wrap round to a small total.
        total = SaturatingAdd(total, std::max(element->amount, 0));
        if (!CanTakeResource(*element) || total > element->AvailableAmount()) return false;
    }
    return true;
}

bool MergeCoreManager::TakeResource(QuestElement& element, const std::string& reason) {
    auto candidates = GetAvailableForClaimItems(ModelOf(element));
    // Covered items count in CanTakeResource but are left out here, so callers must still look at
    // the result of this method.
    std::erase_if(candidates, [](const auto* item) { return !item->covers.empty(); });
    if (CountOf(candidates) < element.amount) return false;

    for (const auto* item : Draw(candidates, element.amount)) {
        // The selection is cleared before the item is destroyed, so that the screen does not go on
        // pointing at it.
        if (_mergeScreenModel.selectedItem.Get() == item->entity.Get()) _mergeScreenModel.SetSelectedItem(nullptr);
        _itemsManager.DestroyItem(*item->entity, reason);
    }
    return true;
}

bool MergeCoreManager::TakeResources(const QuestElements& elements, const std::string& reason) {
    // Everything is checked before the first item is destroyed, so a shortage in a later element
    // does not leave the earlier ones already paid.
    if (!CanTakeResources(elements)) return false;
    for (const auto& element : elements) {
        // Candidates are gathered anew for each element, after the previous one's items are
        // destroyed. Lists drawn beforehand could name the same item twice when two elements share
        // a model.
        for (const auto* item : Draw(GetAvailableForClaimItems(ModelOf(*element)), element->amount)) {
            _itemsManager.DestroyItem(*item->entity, reason);
        }
    }
    return true;
}

bool MergeCoreManager::GiveResource(QuestElement& element, const std::string& reason) {
    return GiveResources({element}, reason);
}

bool MergeCoreManager::GiveResources(const QuestElements& elements, const std::string& reason) {
    // The item handlers do not maintain AvailableCells, so the empty cells are collected afresh;
    // shuffling them makes the placement random.
    RefreshAvailableItems();
    RandomUtils::Shuffle(AvailableCells);
    for (const auto& element : elements) {
        const auto* reward = Cast<MergeItemQuestElement>(element);
        // An element of another type casts to null and is skipped. With 5 items to place and 3
        // empty cells, 3 go onto the board and 2 into the queue.
        for (int i = 0; reward && i < reward->amount; ++i) {
            EntityModel& model = *reward->entityModel;
            if (!reward->PlaceToField || !TryPlaceReward(model, reason)) _rewardsQueue.AddItem(model);
        }
    }
    return true;
}

bool MergeCoreManager::TryPlaceReward(EntityModel& model, const std::string& reason) {
    // Cells filled earlier in the same round stay in the list, so the search skips those that now
    // hold an item.
    const auto free = std::ranges::find_if(AvailableCells, [](const auto& cell) { return !cell->item; });
    if (free == AvailableCells.end()) return false;

    // The cell is taken from the iterator before the item is created, because a refresh set off by
    // a listener would reassign AvailableCells and invalidate the iterator.
    BoardCell& cell = **free;
    EntityInstance& item = _itemsManager.CreateItem(model, reason);
    cell.SetItem(&item);
    AddAvailable(item);
    _discoveryManager.Discover(model);
    return true;
}

int MergeCoreManager::GetAvailableForClaimCount(const EntityModel& model) const {
    return CountOf(GetAvailableForClaimItems(model));
}

std::vector<MergeItemBaseBehaviour*> MergeCoreManager::GetAvailableForClaimItems(const EntityModel& model) const {
    std::vector<MergeItemBaseBehaviour*> claimable;
    for (const auto& entity : AvailableItems) {
        // Models are compared by address, so only the very same model object matches.
        if (entity->model != &model) continue;
        // An item that is being destroyed loses its covers first, and must not count in that instant.
        auto& item = MergeItemBaseBehaviour::Of(*entity);
        if (item.AllowClaim && !item.IsGone()) claimable.push_back(&item);
    }
    return claimable;
}

void MergeCoreManager::RefreshRequirments(EntityModel& model) {
    // A model that no quest requires yields an empty list, so callers need not check first.
    for (const auto& element : _requirements.ValueOr(&model))
        element->SetAvailableAmount(GetAvailableForClaimCount(model));
}

void MergeCoreManager::RefreshAvailableItems() {
    const Board* board = _boardsManager.mainBoard;
    if (!board) return;

    // Both lists are filled completely before the recounts at the end, which read AvailableItems.
    AvailableCells.assign(board->EmptyCells.begin(), board->EmptyCells.end());
    AvailableItems.clear();
    // Collecting the models in a set means ten items of one model cause one recount instead of
    // ten.
    OrderedSet<EntityModel*> models;
    for (const BoardCell* cell : board->AllCells) {
        if (!cell->item) continue;
        AvailableItems.push_back(cell->item);
        models.Add(cell->item->model);
    }
    for (EntityModel* model : models) RefreshRequirments(*model);
}

void MergeCoreManager::HandleOnCoverDestroyed(EntityInstance& cover) {
    EntityModel& model = *MergeCoverBaseBehaviour::Of(cover).ItemEntity->model;
    // The recount comes first, so that listeners to the model's change see the current amounts.
    RefreshRequirments(model);
    // The freed item may have earned its quest marker.
    model.InvokeChanged();
}

void MergeCoreManager::AddAvailable(EntityInstance& item) {
    // A listener that came first may have given a reward, whose refresh has found the item already.
    if (!Contains(AvailableItems, &item) && !MergeItemBaseBehaviour::Of(item).IsGone()) AvailableItems.push_back(item);
    RefreshRequirments(*item.model);
}

void MergeCoreManager::RemoveAvailable(EntityInstance& item) {
    // The item leaves the list before the recount, or it would still be counted.
    RemoveFirst(AvailableItems, &item);
    RefreshRequirments(*item.model);
}

bool MergeCoreManager::OnSkipSpawner(MergeItemSpawnerCooldownBehaviour& spawner) {
    if (!spawner.cooldown) return false;
    // Payment is a negative addition and comes before the skip: when it is refused, the timer
    // keeps running.
    if (!_gameResourcesManager.AddResource(GameResourceType::Crystals, -spawner.GetSkipPrice(), "SkipTimer"))
        return false;
    spawner.SkipTimer();
    // Saved at once, so that the payment and the ended recharge are not left waiting for the next
    // regular save.
    _autoSaveManager.ForceAutosave();
    return true;
}

DESCRIBE(MergeCoreManager) {}

}  // namespace Fernhollow
