/*
 * Keeps the active quests in one list of all and one list per category, which change together
 * until `Dispose`. A quest enters through `AddQuest`, whether new or restored from a save, and
 * leaves through `RemoveQuest`; these also start and stop the counting of its requirements.
 * Completion runs the exchange first and drops the quest only if that succeeds. `Load` must come
 * before `Save`, which writes into the record that `Load` fetched.
 */
#include "General/Quests/QuestsManager.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "General/Quests/Exchange/ExchangeManager.h"
#include "General/Quests/IQuestMediator.h"
#include "General/Quests/QuestGiver.h"
#include "General/Quests/Requirements/RequirementsManager.h"
#include "General/Quests/StaticQuest.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

QuestsManager::QuestsManager(SaveManager& saveManager, ExchangeManager& exchangeManager,
                             RequirementsManager& requirementsManager, IQuestMediator& questMediator)
    : _saveManager(saveManager),
      _exchangeManager(exchangeManager),
      _requirementsManager(requirementsManager),
      _questMediator(questMediator) {
    QuestGiver::Init();
    StaticQuest::Init();
}

const QuestList* QuestsManager::GetActiveQuests(const std::string& category, bool createList) {
    if (category.empty()) return &_allQuests;
    // Indexing makes an empty list for an unknown category, while `Find` leaves the map as it is.
    return createList ? &_questsByCategory[category] : _questsByCategory.Find(category);
}

void QuestsManager::AddQuest(Quest& quest) {
    if (Contains(_allQuests, &quest)) return;
    // Asked before anything is stored, since `AddActiveQuest` throws for a kind without a handler.
    // A refused quest thus leaves no trace in the lists.
    if (!_requirementsManager.CanTrack(quest)) {
        Log::Error("Quest '{0}' requires something that cannot be counted, and is not added", quest.ID);
        return;
    }
    _questsByCategory[quest.Category].emplace_back(quest);
    _allQuests.emplace_back(quest);
    _requirementsManager.AddActiveQuest(quest);
    // Subscribed before `Init`, so that a signal raised during it would already reach the
    // mediator.
    quest.OnReadyToComplete.Add(this, &QuestsManager::HandleReadyToComplete);
    quest.Init();
    OnQuestAdd(quest);
    OnQuestsChanged();
    SetDirty(true);
}

void QuestsManager::RemoveQuest(Quest& quest, bool notify) {
    // A quest that is not in the list ends here, which is why completing an inactive quest or
    // undoing a failed restore may call this freely.
    if (!RemoveFirst(_allQuests, &quest)) return;
    if (QuestList* category = _questsByCategory.Find(quest.Category)) RemoveFirst(*category, &quest);
    _requirementsManager.RemoveActiveQuest(quest);
    quest.OnReadyToComplete.Remove(this, &QuestsManager::HandleReadyToComplete);
    if (notify) {
        OnQuestRemove(quest);
        OnQuestsChanged();
    }
    SetDirty(true);
}

bool QuestsManager::CanCompleteQuest(const Quest& quest) {
    return _exchangeManager.CanTakeResources(quest.requirements);
}

bool QuestsManager::TryCompleteQuest(Quest& quest, const std::string& reason, bool cheat) {
    if (cheat || CanCompleteQuest(quest)) OnQuestPreComplete(quest);
    if (!_exchangeManager.TryApplyExchange(quest, reason, cheat)) return false;
    // Without notice, so a completed quest raises `OnQuestComplete` but not `OnQuestRemove`, and
    // `OnQuestsChanged` comes once, after it.
    RemoveQuest(quest, false);
    OnQuestComplete(quest);
    OnQuestsChanged();
    quest.InvokeComplete();
    _questMediator.QuestComplete();
    return true;
}

void QuestsManager::Load() {
    _saveData = _saveManager.Get<QuestsSaveData>();
    // Walks a copy, because a `Save` during the loop would clear the original.
    for (const QuestSave& save : Snapshot(_saveData->saves)) Restore(save);
}

void QuestsManager::Restore(const QuestSave& save) {
    const auto quest = New<Quest>();
    // Caught for each quest, so that one bad record does not stop the others from loading.
    try {
        quest->Load(save);
        AddQuest(*quest);
    } catch (const std::exception& error) {
        Log::Error("Saved quest '{0}' cannot be restored: {1}", save.ID, error.what());
        // Takes the quest out again if it failed after it was listed, for instance in `Init`.
        RemoveQuest(*quest, false);
    }
}

void QuestsManager::Save() {
    _saveData->saves.clear();
    for (const auto& quest : _allQuests) {
        // A quest without `Data` is always written. One with `Data` is written only when that asks
        // for a full save.
        if (!quest->Data || quest->Data->FullSaveRequired()) _saveData->saves.push_back(quest->Save());
    }
    _saveManager.Set(*_saveData);
}

void QuestsManager::Dispose() {
    for (const auto& quest : Snapshot(_allQuests)) _requirementsManager.RemoveActiveQuest(*quest);
    // The list of all quests stays for the last save, and the other lists for those who still hold them.
    for (auto& [category, quests] : _questsByCategory) quests.clear();
}

void QuestsManager::HandleReadyToComplete() {
    _questMediator.QuestReadyToComplete();
}

DESCRIBE(QuestsSaveData, "Fernhollow.General.Quests.QuestsSaveData") {
    type.Field("saves", &QuestsSaveData::saves);
}

DESCRIBE(QuestsManager) {}

}  // namespace Fernhollow
