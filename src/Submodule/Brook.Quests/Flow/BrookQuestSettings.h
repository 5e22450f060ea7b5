#pragma once

#include <string>
#include <vector>

#include "Architecture/IDUtils/IIDKeeper.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

class MergeItemQuestElement;
class Quest;
class ResourceQuestElement;

/// A run of scripted orders that begins when the player reaches a level.
class BrookQuestChain final : public Asset, public virtual IIDKeeper {
public:
    int RequiredLevel = 0;
    /// The orders that it opens with; the others come as their follow-ups.
    std::vector<std::string> StartedQuestIDs;
    /// Each has a `BrookQuestData`, and an ID that no other chain uses. One that asks for nothing is a level gate.
    std::vector<Ref<Quest>> Quests;
};

/// A reward that an additional order may pay. Candidates are drawn with equal chance, whatever they weigh.
template <class Element>
struct RewardCandidate {
    float Weight() const { return weight; }

    float weight = 0;
    Ref<Element> element;
};

using ResourceQuestElementWeighted = RewardCandidate<ResourceQuestElement>;
using MergeQuestElementWeighted = RewardCandidate<MergeItemQuestElement>;

/// An order that turns up once the board already holds all that it asks for, as often as that happens.
struct AdditionalQuestSetting {
    std::string ID;
    std::vector<Ref<MergeItemQuestElement>> Requires;
    std::vector<ResourceQuestElementWeighted> ResourcesRewards;
    std::vector<MergeQuestElementWeighted> InstrumentsRewards;
};

struct AdditionalQuestSettings {
    /// None is offered below it.
    int PlayerLevel = 0;
    std::vector<AdditionalQuestSetting> AdditionalQuests;
};

/// The scripted side of the quest board.
class BrookQuestSettings final : public ModuleSettings {
public:
    AdditionalQuestSettings AdditionalQuestsSettings;
    /// Chains of the same level start in this order.
    std::vector<Ref<BrookQuestChain>> QuestChains;
};

}  // namespace Fernhollow
