#pragma once

#include <string>
#include <vector>

#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/OrderedMap.h"
#include "General/Quests/Quest.h"
#include "Subsystem/Save/ISaveEntity.h"

namespace Fernhollow {

class ExchangeManager;
class IQuestMediator;
class RequirementsManager;
class SaveManager;

using QuestList = std::vector<Ref<Quest>>;

class QuestsSaveData final : public SaveObject {
public:
    std::vector<QuestSave> saves;
};

/// Holds the active quests by category, keeps their counts live, completes them through the exchange and saves them.
class QuestsManager final : public ISaveEntity, public ILoader, public virtual IDisposable {
public:
    QuestsManager(SaveManager& saveManager, ExchangeManager& exchangeManager, RequirementsManager& requirementsManager,
                  IQuestMediator& questMediator);

    Event<Quest&> OnQuestAdd;
    Event<Quest&> OnQuestRemove;
    Event<Quest&> OnQuestComplete;
    /// Raised before the payment, which can still be refused when the rewards do not fit.
    Event<Quest&> OnQuestPreComplete;
    Event<> OnQuestsChanged;

    /// The live list of the category, oldest first, or of all quests for an empty category: walk a `Snapshot` if
    /// quests may come or go meanwhile. A category that never had a quest has no list until one is created.
    const QuestList* GetActiveQuests(const std::string& category = {}, bool createList = false);

    /// Does nothing for an active quest. One that requires something uncountable is logged and refused.
    void AddQuest(Quest& quest);
    void RemoveQuest(Quest& quest, bool notify = true);

    bool CanCompleteQuest(const Quest& quest);
    /// Takes the requirements (unless cheating), gives the rewards and drops the quest, which need not be active.
    bool TryCompleteQuest(Quest& quest, const std::string& reason, bool cheat = false);

    void Load() override;
    void Save() override;
    void Dispose() override;

private:
    void Restore(const QuestSave& save);
    void HandleReadyToComplete();

    SaveManager& _saveManager;
    ExchangeManager& _exchangeManager;
    RequirementsManager& _requirementsManager;
    IQuestMediator& _questMediator;
    QuestList _allQuests;
    OrderedMap<std::string, QuestList> _questsByCategory;
    Ref<QuestsSaveData> _saveData;
};

}  // namespace Fernhollow
