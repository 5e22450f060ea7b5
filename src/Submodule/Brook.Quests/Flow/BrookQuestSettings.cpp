/*
 * Describes for reflection the settings of the scripted chains and of the additional orders.
 * BrookQuestSettings is the root: it holds the chains, and the additional entries together with
 * the player level they need.
 */
#include "Submodule/Brook.Quests/Flow/BrookQuestSettings.h"

#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Engine/Reflection/Describe.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/Quests/Quest.h"

namespace Fernhollow {

// The chain's ID, by which a save remembers that it was started, comes from IIDKeeper and is not
// listed here.
DESCRIBE(BrookQuestChain) {
    type.Field("RequiredLevel", &BrookQuestChain::RequiredLevel)
        .Field("StartedQuestIDs", &BrookQuestChain::StartedQuestIDs)
        .Field("Quests", &BrookQuestChain::Quests);
}

// Both weighted types are aliases of one template, and each instantiation is a type of its own
// that needs its own description.
DESCRIBE(ResourceQuestElementWeighted, "Fernhollow.Submodule.Brook.Quests.ResourceQuestElementWeighted") {
    type.Field("weight", &ResourceQuestElementWeighted::weight)
        .Field("element", &ResourceQuestElementWeighted::element);
}

DESCRIBE(MergeQuestElementWeighted, "Fernhollow.Submodule.Brook.Quests.MergeQuestElementWeighted") {
    type.Field("weight", &MergeQuestElementWeighted::weight).Field("element", &MergeQuestElementWeighted::element);
}

DESCRIBE(AdditionalQuestSetting) {
    type.Field("ID", &AdditionalQuestSetting::ID)
        .Field("Requires", &AdditionalQuestSetting::Requires)
        .Field("ResourcesRewards", &AdditionalQuestSetting::ResourcesRewards)
        .Field("InstrumentsRewards", &AdditionalQuestSetting::InstrumentsRewards);
}

DESCRIBE(AdditionalQuestSettings) {
    type.Field("PlayerLevel", &AdditionalQuestSettings::PlayerLevel)
        .Field("AdditionalQuests", &AdditionalQuestSettings::AdditionalQuests);
}

DESCRIBE(BrookQuestSettings, "Fernhollow.Submodule.Brook.Quests.BrookQuestSettings") {
    type.Field("AdditionalQuestsSettings", &BrookQuestSettings::AdditionalQuestsSettings)
        .Field("QuestChains", &BrookQuestSettings::QuestChains);
}

}  // namespace Fernhollow
