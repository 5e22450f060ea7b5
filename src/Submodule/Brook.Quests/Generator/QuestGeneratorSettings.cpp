/*
 * Picks the bucket for an order type and player level, and describes the generator's settings for
 * reflection. The settings form a tree: buckets hold triggers and groups, and groups hold goals
 * and chains.
 */
#include "Submodule/Brook.Quests/Generator/QuestGeneratorSettings.h"

#include "Engine/Reflection/Describe.h"
#include "Submodule/Brook.Quests/Generator/Triggers/IQuestGeneratorTrigger.h"

namespace Fernhollow {

// The order of QuestBuckets decides where ranges overlap. With two Common buckets for levels 1 to
// 10 and 10 to 20, level 10 gets whichever is listed first and level 21 gets null. A bucket whose
// minimum exceeds its maximum never matches. The result stays owned by this object.
QuestGeneratorBucketSettings* QuestGeneratorSettings::BucketFor(QuestType type, int playerLevel) const {
    for (const auto& bucket : QuestBuckets) {
        const bool inRange = bucket->PlayerLevelMin <= playerLevel && playerLevel <= bucket->PlayerLevelMax;
        if (bucket->Type == type && inRange) return bucket;
    }
    return nullptr;
}

// The described name is "Weight" although the member is weight; the weighted rewards of additional
// orders use the lower-case form.
DESCRIBE(QuestGeneratorChainSettings) {
    type.Field("Weight", &QuestGeneratorChainSettings::weight).Field("ChainID", &QuestGeneratorChainSettings::ChainID);
}

DESCRIBE(QuestGeneratorGoalSettings) {
    type.Field("Weight", &QuestGeneratorGoalSettings::weight)
        .Field("ItemAmount", &QuestGeneratorGoalSettings::ItemAmount)
        .Field("MinEnergyCost", &QuestGeneratorGoalSettings::MinEnergyCost)
        .Field("MaxEnergyCost", &QuestGeneratorGoalSettings::MaxEnergyCost);
}

// Goals and ChainIDs are described once, on the base class. The two group types below list only
// what they add.
DESCRIBE(QuestGeneratorGroupSettings) {
    type.Field("Goals", &QuestGeneratorGroupSettings::Goals).Field("ChainIDs", &QuestGeneratorGroupSettings::ChainIDs);
}

DESCRIBE(QuestGeneratorCommonGroupSettings) {
    type.Field("ActiveAmount", &QuestGeneratorCommonGroupSettings::ActiveAmount);
}

DESCRIBE(QuestGeneratorInstrumentsGroupSettings) {
    using Group = QuestGeneratorInstrumentsGroupSettings;
    type.Field("Weight", &Group::weight)
        .Field("RewardIsFirst", &Group::RewardIsFirst)
        .Field("PredefinedReward", &Group::PredefinedReward)
        .Field("RewardAmount", &Group::RewardAmount)
        .Field("CooldownReward", &Group::CooldownReward)
        .Field("RewardHaveCoins", &Group::RewardHaveCoins)
        .Field("Rewards", &Group::Rewards);
}

DESCRIBE(QuestGeneratorBucketSettings) {
    using Bucket = QuestGeneratorBucketSettings;
    // Type and the level range are what BucketFor matches on. ActiveAmount here is separate from
    // the field of the same name in a common group.
    type.Field("Type", &Bucket::Type)
        .Field("Triggers", &Bucket::Triggers)
        .Field("PlayerLevelMin", &Bucket::PlayerLevelMin)
        .Field("PlayerLevelMax", &Bucket::PlayerLevelMax)
        .Field("CooldownChain", &Bucket::CooldownChain)
        .Field("CooldownItem", &Bucket::CooldownItem)
        .Field("AdditionalQuestChance", &Bucket::AdditionalQuestChance)
        .Field("AdditionalQuestDelay", &Bucket::AdditionalQuestDelay)
        .Field("ActiveAmount", &Bucket::ActiveAmount)
        .Field("CommonGroups", &Bucket::CommonGroups)
        .Field("InstrumentsGroups", &Bucket::InstrumentsGroups);
}

DESCRIBE(QuestGeneratorSettings, "Fernhollow.Submodule.Brook.Quests.QuestGeneratorSettings") {
    type.Field("GeneratorAdditionalChains", &QuestGeneratorSettings::GeneratorAdditionalChains)
        .Field("QuestBuckets", &QuestGeneratorSettings::QuestBuckets);
}

}  // namespace Fernhollow
