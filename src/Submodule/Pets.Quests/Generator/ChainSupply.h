#pragma once

#include "Submodule/Pets.Quests/Generator/QuestGeneration.h"

namespace Fernhollow {

class MergeItemSpawnerBaseSettings;

/// How well the player could serve a wish from a chain.
namespace QuestGeneratorFormulas {

/// The item of each requirement, once whatever its amount.
std::vector<EntityModel*> RequiredItems(const QuestList& quests);
/// What the player owns of the chain, less what the pets ask of it and all that the new wish asks for so far.
float CalcChainBalance(const QuestGeneratorArgs& args, const QuestGeneratorState& state, const MergeChainModel& chain);

std::vector<EntityModel*> GetSpawnerItems(const MergeItemSpawnerBaseSettings& spawner);
/// The charges of the player's highest generator of the chain; the lowest `int` when there is none.
int GetSpawnerCharge(const QuestGeneratorArgs& args, const MergeChainModel& chain);
/// What the player's generators can make, also by way of generators that they make.
std::vector<EntityModel*> GetSpawnableObjects(const Board* board, const IStoredItems* inventory);

}  // namespace QuestGeneratorFormulas

}  // namespace Fernhollow
