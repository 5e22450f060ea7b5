/*
 * Opens a quest chain for a pet once the pet's level reaches the one set for it, and keeps one
 * quest per pet in play. A level change or a completed quest runs the same two steps:
 * CheckQuestChains records newly opened chains in the save, then GenerateQuests gives a quest to
 * the pets that have none. The maps between pets and quests are not saved. Load rebuilds them from
 * the quests that are still active.
 */
#include "Submodule/Brook.Quests/PetChains/BrookAdditionalQuestsManager.h"

#include "Engine/Reflection/Describe.h"
#include "Submodule/Brook.Quests/Flow/BrookQuestSettings.h"
#include "Submodule/Brook.Quests/PetChains/IPetLevelProvider.h"
#include "Submodule/Brook.Quests/Pool/BrookStartQuestSource.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

void BrookAdditionalQuestsManager::Load() {
    _saveData = _saveManager.Get<BrookAdditionalQuestsManagerSave>();
    // Comes before the first generation: a pet whose quest is still active would otherwise look
    // free and get a second one.
    LoadActiveQuests();
    // Catches up with levels that were reached before the subscription below.
    HandleOnPetLevelChanged();
    _petLevelProvider.OnChange.Add(this, &BrookAdditionalQuestsManager::HandleOnPetLevelChanged);
    _questsManager.OnQuestComplete.Add(this, &BrookAdditionalQuestsManager::HandleOnQuestComplete);
}

void BrookAdditionalQuestsManager::Save() {
    _saveManager.Set(*_saveData);
}

void BrookAdditionalQuestsManager::Dispose() {
    _petLevelProvider.OnChange.Remove(this, &BrookAdditionalQuestsManager::HandleOnPetLevelChanged);
    _questsManager.OnQuestComplete.Remove(this, &BrookAdditionalQuestsManager::HandleOnQuestComplete);
}

void BrookAdditionalQuestsManager::LoadActiveQuests() {
    const QuestList* quests = _questsManager.GetActiveQuests(CATEGORY);
    if (!quests) return;
    for (const auto& quest : *quests) {
        const auto entry = std::ranges::find_if(AllPetQuests, [&](const BrookPetQuestSettings& each) {
            return std::ranges::count(each.QuestChain->Quests, quest->ID, &Quest::ID) > 0;
        });
        // If two active quests lead to the same pet, the first one holds the place.
        if (entry != AllPetQuests.end() && !_questsByPetID.Contains(entry->PetID)) Assign(entry->PetID, *quest);
    }
}

void BrookAdditionalQuestsManager::CheckQuestChains() {
    for (const auto& [petID, petLevel, chain] : AllPetQuests) {
        const auto level = _petLevelProvider.TryGetLevel(petID);
        // Nothing takes a chain out of the set, so it stays open even if the level falls later.
        if (level && *level >= petLevel && _saveData->ActiveQuestChains.Add(chain->ID)) SetDirty(true);
    }
}

void BrookAdditionalQuestsManager::GenerateQuests() {
    for (const auto& [petID, petLevel, chain] : AllPetQuests) {
        // With chains A (a1, a2) and B (b1) open for one pet, a1 fills the place and B is skipped.
        // Once a2 is completed too, A yields null and b1 follows.
        if (!_saveData->ActiveQuestChains.Contains(chain->ID) || _questsByPetID.Contains(petID)) continue;
        Quest* quest = TakeNextQuest(*chain, _saveData->GivedQuests[chain->ID]);
        if (!quest) continue;
        SetDirty(true);
        Assign(petID, *quest);
        _questsManager.AddQuest(*quest);
    }
}

void BrookAdditionalQuestsManager::Assign(const std::string& petID, Quest& quest) {
    _questsByPetID[petID] = quest;
    _petIDByQuestID[quest.ID] = petID;
}

void BrookAdditionalQuestsManager::HandleOnPetLevelChanged() {
    CheckQuestChains();
    GenerateQuests();
}

void BrookAdditionalQuestsManager::HandleOnQuestComplete(Quest& quest) {
    // A quest from elsewhere has no entry here and frees no pet, but the two steps below still
    // run.
    if (const std::string* petID = _petIDByQuestID.Find(quest.ID)) _questsByPetID.Remove(*petID);
    CheckQuestChains();
    GenerateQuests();
}

DESCRIBE(BrookAdditionalQuestsManagerSave, "Fernhollow.Submodule.Brook.Quests.BrookAdditionalQuestsManagerSave") {
    using S = BrookAdditionalQuestsManagerSave;
    type.Field("ActiveQuestChains", &S::ActiveQuestChains).Field("GivedQuests", &S::GivedQuests);
}

DESCRIBE(BrookAdditionalQuestsManager) {}

}  // namespace Fernhollow
