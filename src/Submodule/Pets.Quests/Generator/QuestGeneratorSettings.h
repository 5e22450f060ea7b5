#pragma once

#include <string>
#include <vector>

#include "Architecture/IDUtils/IDBinding.h"
#include "Core/Merge/Chains/MergeChainModel.h"
#include "Submodule/Pets.Quests/Data/PetQuestSettings.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

struct GlobalCoefficients {
    /// The base weight of a demand.
    float DemandCoefficient = 0;
    float MergeChainsCoefficient = 0;
};

struct QuestMergeChainWeighted {
    float Weight() const { return weight; }

    float weight = 0;
    Ref<MergeChainModel> MergeChain;
};

/// The chains that can serve a demand.
struct DemandWithMergeChains {
    IDBinding DemandId;
    std::vector<QuestMergeChainWeighted> WeightedMergeChains;
};

/// How hard one kind of pet is to please, by evolution level. The generator does not read it.
struct PetDifficult {
    IDBinding PetId;
    OrderedMap<int, float> DifficultByLevel;
};

namespace Pets {

/// A difficulty with its reward, for trying the generator out.
struct QuestSettings {
    std::string ToString() const;

    float Reward = 0;
    float MainItemDifficult = 0;
    std::vector<float> AdditionalItemsDifficult;
};

/// How the pets' quests are generated. The daily deals draw from the same chains.
class QuestGeneratorSettings final : public ModuleSettings {
public:
    GlobalCoefficients Coefficients;
    std::vector<Fernhollow::DemandWithMergeChains> DemandWithMergeChains;
    OrderedMap<int, float> QuestDifficultByPlayerLevel;
    /// The share of the demand points that goes to the main demand.
    OrderedMap<int, float> RewardProportionByDemandsCount;
    std::vector<Ref<Fernhollow::PetQuestSettings>> PetQuestSettings;
    /// Where additional items may come from.
    std::vector<Ref<MergeChainModel>> AllMergeChainModels;
    /// In percent.
    int ReplaceMainItemChance = 0;
    bool PrintDebugLog = false;
};

}  // namespace Pets

}  // namespace Fernhollow
