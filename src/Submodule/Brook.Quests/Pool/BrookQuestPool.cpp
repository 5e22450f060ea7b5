/*
 * Holds the quests to draw from in memory and saves the IDs of awarded chains. Load brings back
 * just the IDs, so the quests have to be added again in each session.
 */
#include "Submodule/Brook.Quests/Pool/BrookQuestPool.h"

#include "Engine/Reflection/Describe.h"
#include "Submodule/Brook.Quests/Flow/BrookQuestSettings.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

void BrookQuestPool::AddQuestChain(const std::string& chainID) {
    if (_saveData->QuestChainIDs.Add(chainID)) SetDirty(true);
}

void BrookQuestPool::AddQuestsToPool(const BrookQuestChain* questChain) {
    if (!questChain) return;
    // Equal weights; adding a chain twice enters its quests twice and doubles their weight.
    for (const auto& quest : questChain->Quests) _questPool.emplace_back(1.f, quest);
}

void BrookQuestPool::Load() {
    _saveData = _saveManager.Get<BrookQuestPoolSave>();
}

void BrookQuestPool::Save() {
    _saveManager.Set(*_saveData);
}

DESCRIBE(BrookQuestPoolSave, "Fernhollow.Submodule.Brook.Quests.BrookQuestPoolSave") {
    type.Field("QuestChainIDs", &BrookQuestPoolSave::QuestChainIDs);
}

DESCRIBE(BrookQuestPool) {}

}  // namespace Fernhollow
