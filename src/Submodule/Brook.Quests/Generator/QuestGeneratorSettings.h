#pragma once

#include <vector>

#include "Architecture/IDUtils/IDBinding.h"
#include "Architecture/IDUtils/IIDKeeper.h"
#include "Architecture/RandomUtilities/IWeighted.h"
#include "Architecture/RandomUtilities/Weighted.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Engine/Object/OrderedMap.h"
#include "Submodule/Brook.Quests/Data/BrookQuestData.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

class IQuestGeneratorTrigger;

/// A chain that a group may ask for.
struct QuestGeneratorChainSettings {
    float Weight() const { return weight; }

    float weight = 0;
    IDBinding ChainID;
};

/// The size of an order: how many items, and how dear each is.
struct QuestGeneratorGoalSettings {
    float Weight() const { return weight; }

    float weight = 0;
    int ItemAmount = 0;
    /// Both included. The chain's first free item whose `EnergyCost` lies between them is asked for.
    int MinEnergyCost = 0;
    int MaxEnergyCost = 0;
};

/// What the orders of one group may ask for.
class QuestGeneratorGroupSettings : public virtual IIDKeeper {
public:
    std::vector<QuestGeneratorGoalSettings> Goals;
    std::vector<QuestGeneratorChainSettings> ChainIDs;
};

class QuestGeneratorCommonGroupSettings final : public QuestGeneratorGroupSettings {
public:
    /// How many of its orders may be on the board at once.
    int ActiveAmount = 0;
};

class QuestGeneratorInstrumentsGroupSettings final : public QuestGeneratorGroupSettings, public IWeighted {
public:
    float Weight() const override { return weight; }

    float weight = 0;
    /// Its first order in a bucket pays `PredefinedReward` and nothing else.
    bool RewardIsFirst = false;
    QuestElements PredefinedReward;
    /// What its remaining amount is refilled to. That is only counted: it never restricts a draw.
    int RewardAmount = 0;
    /// How many further tool orders it sits out after it was used.
    int CooldownReward = 0;
    bool RewardHaveCoins = false;
    std::vector<Weighted<Ref<MergeItemQuestElement>>> Rewards;
};

/// The recipe for one type of generated order over a range of player levels.
class QuestGeneratorBucketSettings final : public virtual IIDKeeper {
public:
    QuestType Type = QuestType::Predefined;
    /// Orders are made only when one of these fires.
    std::vector<Ref<IQuestGeneratorTrigger>> Triggers;
    /// Both included.
    int PlayerLevelMin = 0;
    int PlayerLevelMax = 0;
    /// How many completed orders that required a chain or an item it takes before it is asked for again.
    int CooldownChain = 0;
    int CooldownItem = 0;
    /// These two have no effect.
    float AdditionalQuestChance = 0;
    float AdditionalQuestDelay = 0;
    /// A tool order is made only while fewer than this are active. Common groups have their own limits.
    float ActiveAmount = 0;
    /// The first with a free slot is used, and holds up the others if it cannot draw: put the easiest first.
    std::vector<Ref<QuestGeneratorCommonGroupSettings>> CommonGroups;
    std::vector<Ref<QuestGeneratorInstrumentsGroupSettings>> InstrumentsGroups;
};

/// The generated side of the quest board.
class QuestGeneratorSettings final : public ModuleSettings {
public:
    /// The first bucket of the type whose range holds the level, or null.
    QuestGeneratorBucketSettings* BucketFor(QuestType type, int playerLevel) const;

    /// By generator item: the chains that count as made by it, beyond those that it spawns.
    OrderedMap<IDBinding, std::vector<IDBinding>> GeneratorAdditionalChains;
    std::vector<Ref<QuestGeneratorBucketSettings>> QuestBuckets;
};

}  // namespace Fernhollow
