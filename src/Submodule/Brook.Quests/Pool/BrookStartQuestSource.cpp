/*
 * Walks a quest chain in its authored order and notes the ID of what it hands out in a saved list,
 * so a restart continues where it stopped.
 */
#include "Submodule/Brook.Quests/Pool/BrookStartQuestSource.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/Brook.Quests/Flow/BrookQuestSettings.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

Quest* BrookStartQuestSource::TryGetQuest() {
    Quest* quest = QuestChain ? TakeNextQuest(*QuestChain, _saveData->GivedQuests) : nullptr;
    if (quest) SetDirty(true);
    return quest;
}

void BrookStartQuestSource::Load() {
    _saveData = _saveManager.Get<BrookStartQuestSourceSave>();
}

void BrookStartQuestSource::Save() {
    _saveManager.Set(*_saveData);
}

// Changes the caller's list but marks nothing as dirty; that is left to the caller. With quests a,
// b, c and a, c given, it returns b and the list becomes a, c, b.
Quest* TakeNextQuest(const BrookQuestChain& chain, std::vector<std::string>& givenIDs) {
    for (const auto& quest : chain.Quests) {
        if (Contains(givenIDs, quest->ID)) continue;
        givenIDs.push_back(quest->ID);
        return quest;
    }
    return nullptr;
}

DESCRIBE(BrookStartQuestSourceSave, "Fernhollow.Submodule.Brook.Quests.BrookStartQuestSourceSave") {
    type.Field("GivedQuests", &BrookStartQuestSourceSave::GivedQuests);
}

DESCRIBE(BrookStartQuestSource) {}

}  // namespace Fernhollow
