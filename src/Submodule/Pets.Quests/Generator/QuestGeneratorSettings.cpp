/*
 * Tells the reflection system which fields the generator's settings have and under what names, and
 * writes a difficulty as text. The small types for coefficients, weighted chains and demands are
 * described on their own, because the settings at the end hold them directly or in lists. A new
 * field needs an entry here before reflection can know of it.
 */
#include "Submodule/Pets.Quests/Generator/QuestGeneratorSettings.h"

#include <fmt/ranges.h>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

// Gives, for example, "Reward: 2.5, MainItemDifficult: 1.5, AdditionalItemsDifficult: 0.5,0.75".
// Without additional items the last part stays empty.
std::string Pets::QuestSettings::ToString() const {
    return fmt::format("Reward: {}, MainItemDifficult: {}, AdditionalItemsDifficult: {}", Reward, MainItemDifficult,
                       fmt::join(AdditionalItemsDifficult, ","));
}

DESCRIBE(GlobalCoefficients) {
    type.Field("DemandCoefficient", &GlobalCoefficients::DemandCoefficient)
        .Field("MergeChainsCoefficient", &GlobalCoefficients::MergeChainsCoefficient);
}

DESCRIBE(QuestMergeChainWeighted) {
    type.Field("weight", &QuestMergeChainWeighted::weight).Field("MergeChain", &QuestMergeChainWeighted::MergeChain);
}

DESCRIBE(DemandWithMergeChains) {
    type.Field("DemandId", &DemandWithMergeChains::DemandId)
        .Field("WeightedMergeChains", &DemandWithMergeChains::WeightedMergeChains);
}

DESCRIBE(Pets::QuestGeneratorSettings, "Fernhollow.Submodule.Pets.Quests.QuestGeneratorSettings") {
    using Settings = Pets::QuestGeneratorSettings;
    // Inside the class, DemandWithMergeChains is the list, not the struct of that name described
    // above.
    type.Field("Coefficients", &Settings::Coefficients)
        .Field("DemandWithMergeChains", &Settings::DemandWithMergeChains)
        .Field("QuestDifficultByPlayerLevel", &Settings::QuestDifficultByPlayerLevel)
        .Field("RewardProportionByDemandsCount", &Settings::RewardProportionByDemandsCount)
        .Field("PetQuestSettings", &Settings::PetQuestSettings)
        .Field("AllMergeChainModels", &Settings::AllMergeChainModels)
        .Field("ReplaceMainItemChance", &Settings::ReplaceMainItemChance)
        .Field("PrintDebugLog", &Settings::PrintDebugLog);
}

}  // namespace Fernhollow
