#pragma once

#include "Submodule/Pets.Quests/Generator/QuestGeneration.h"

namespace Fernhollow {

/// The steps that choose what a wish asks for, in the order in which they run.
namespace QuestGeneratorFormulas {

/// Moves on to the next difficulty of the pet's evolution level.
void SelectNextQuestSettings(QuestGeneration& generation);
/// The lower a demand's level, the likelier it is.
void SelectMainDemand(QuestGeneration& generation);
/// A chain that serves the demand, and leads none of the pet's other wishes.
void SelectMainMergeChain(QuestGeneration& generation);
void SelectMainMergeItem(QuestGeneration& generation);
void SelectAdditionalMergeItems(QuestGeneration& generation);

/// Requires one more of the selected chain's item that is closest to the difficulty. Null when there is none.
EntityModel* SelectMergeItem(QuestGeneration& generation);
/// Now and then asks for the player's best item of the chain instead.
void ReplaceMainItem(QuestGeneration& generation, const EntityModel& selectedItem);
/// Favours chains that the player has plenty of, or a well charged generator for.
void SelectAdditionalMergeChain(QuestGeneration& generation);

/// How a chain stands as a source of an additional item.
struct ChainStanding {
    Ref<MergeChainModel> chain;
    float balance = 0;
    /// A bonus for its generator's charges.
    int sigma = 0;
    /// A penalty when the wish asks for the chain already.
    float phi = 0;
};

/// `lambda` lifts the lowest balance to 0, and `epsilon` lifts all further.
std::vector<QuestMergeChainWeighted> CalcWeightedMergeChains(const std::vector<ChainStanding>& records, float lambda,
                                                             int epsilon);

/// The demand's chains that the player's generators can make.
std::vector<QuestMergeChainWeighted> GetAvailableMergeChainModels(const QuestGeneratorArgs& args,
                                                                  const Pets::QuestGeneratorSettings& settings,
                                                                  const PetDemand& demand);

}  // namespace QuestGeneratorFormulas

}  // namespace Fernhollow
