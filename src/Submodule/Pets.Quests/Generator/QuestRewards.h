#pragma once

#include "Submodule/Pets.Quests/Generator/QuestGeneration.h"

namespace Fernhollow {

/// The last step of a generation: the wish itself, and what it pays.
namespace QuestGeneratorFormulas {

/// None without an item or a main demand.
Ref<Quest> CreateQuest(const QuestGeneration& generation);
/// Points for the main demand, the rest shared among the others, and evolution points.
QuestElements CreateQuestReward(const QuestGeneration& generation);
/// In proportion to the worth of the required items.
int CalcDemandPoints(const QuestGeneration& generation);

}  // namespace QuestGeneratorFormulas

}  // namespace Fernhollow
