/*
 * Works out how much of a merge chain the player has to spare. Board and bag are gathered into one
 * list, narrowed to the chain, and turned into a sum of worths from which the quest items' worth
 * is taken. Everything is computed afresh on each call and nothing is changed.
 */
#include "Submodule/Pets.Quests/Generator/ChainBalance.h"

#include <algorithm>
#include <cmath>

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Chains/MergeChainSettings.h"
#include "Core/Merge/Items/IStoredItems.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "General/Entities/EntityInstance.h"

namespace Fernhollow {

namespace QuestGeneratorFormulas {
namespace {

// Matches by ID and not by address, so two model objects with the same ID count as one item.
auto Find(const MergeChainModel& chain, const EntityModel& item) {
    return std::ranges::find_if(chain.items, [&](const auto& each) { return each->ID == item.ID; });
}

}  // namespace

std::vector<EntityInstance*> GetAllEntityInstance(const Board* board, const IStoredItems* inventory) {
    std::vector<EntityInstance*> owned;
    if (board) {
        for (const BoardCell* cell : board->FilledCells) owned.push_back(cell->item);
    }
    if (inventory) std::ranges::copy(inventory->StoredItems(), std::back_inserter(owned));
    // Null entries and items without the base behaviour are dropped along with those that can't be
    // claimed, so callers may dereference each result.
    std::erase_if(owned, [](const EntityInstance* item) {
        const auto* base = item ? item->GetBehaviour<MergeItemBaseBehaviour>() : nullptr;
        return !base || !base->AllowClaim;
    });
    return owned;
}

std::vector<EntityModel*> GetEntityModels(const Board* board, const IStoredItems* inventory) {
    std::vector<EntityModel*> models;
    for (const EntityInstance* item : GetAllEntityInstance(board, inventory)) models.push_back(item->model);
    return models;
}

bool BelongsTo(const MergeChainModel& chain, const EntityModel& item) {
    return Find(chain, item) != chain.items.end();
}

int GetItemIndex(const MergeChainModel& chain, const EntityModel& item) {
    // The first item of the chain gives 0 as well, so a caller that must tell the two apart has to
    // ask BelongsTo.
    return BelongsTo(chain, item) ? static_cast<int>(Find(chain, item) - chain.items.begin()) : 0;
}

float CalcItemWorth(const MergeChainModel& chain, int itemIndex) {
    const auto* weights = chain.GetSettings<QuestMergeChainModelSettings>();
    // Doubles the coefficient once per index: with a coefficient of 1.5, index 3 is worth 1.5 * 8
    // = 12.
    return weights ? std::ldexp(weights->DifficultCoefficient, itemIndex) : 0;
}

float CalcSumItemWorth(const MergeChainModel& chain, const std::vector<EntityModel*>& items) {
    float sum = 0;
    for (const EntityModel* item : items) sum += CalcItemWorth(chain, GetItemIndex(chain, *item));
    return sum;
}

float CalcChainBalance(const Board* board, const IStoredItems* inventory, const std::vector<EntityModel*>& questItems,
                       const MergeChainModel& chain) {
    std::vector<EntityModel*> owned = GetEntityModels(board, inventory);
    // An item of another chain would otherwise be counted at index 0 and add the worth of a first
    // item. The quest items aren't narrowed here; that is up to the caller.
    std::erase_if(owned, [&](const EntityModel* item) { return !BelongsTo(chain, *item); });
    // With a coefficient of 1, owning indexes 0 and 2 gives 1 + 4 = 5; a quest item at index 1
    // takes off 2 and leaves 3. The result is negative when more is asked than owned.
    return CalcSumItemWorth(chain, owned) - CalcSumItemWorth(chain, questItems);
}

}  // namespace QuestGeneratorFormulas

}  // namespace Fernhollow
