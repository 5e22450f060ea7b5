#pragma once

#include <vector>

#include "Engine/Object/Object.h"

namespace Fernhollow {

class Board;
class EntityInstance;
class EntityModel;
class IStoredItems;
class MergeChainModel;

/// Weighs what the player owns in one currency: an item is worth twice the one before it in its chain.
namespace QuestGeneratorFormulas {

/// The items that no cover holds back: the board's, then the bag's. An absent board or bag counts as empty.
std::vector<EntityInstance*> GetAllEntityInstance(const Board* board, const IStoredItems* inventory);
std::vector<EntityModel*> GetEntityModels(const Board* board, const IStoredItems* inventory);

bool BelongsTo(const MergeChainModel& chain, const EntityModel& item);
/// 0 for an item of another chain.
int GetItemIndex(const MergeChainModel& chain, const EntityModel& item);
/// 0 in a chain without a difficulty.
float CalcItemWorth(const MergeChainModel& chain, int itemIndex);
float CalcSumItemWorth(const MergeChainModel& chain, const std::vector<EntityModel*>& items);

/// The worth of what the player owns of the chain, less that of the quest items.
float CalcChainBalance(const Board* board, const IStoredItems* inventory, const std::vector<EntityModel*>& questItems,
                       const MergeChainModel& chain);

}  // namespace QuestGeneratorFormulas

}  // namespace Fernhollow
