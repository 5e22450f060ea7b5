/*
 * Drives the scripted orders by player level and by completed orders, and passes new items on to
 * the additional offers. Load fills the index by ID from which GenerateQuest takes each order, so
 * it has to run before any chain can start. A started chain places its opening orders, and a
 * completed order places its follow-ups. Orders above the player's level are also kept in _locked
 * until a change of level removes them and looks for new chains.
 */
#include "Submodule/Brook.Quests/Flow/BrookQuestsManager.h"

#include "Architecture/Logger/Log.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/MergeCoreManager.h"
#include "Core/Merge/Rules/MergeManager.h"
#include "Engine/Object/Console.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "General/GameResources/IPlayerLevelProvider.h"
#include "Submodule/Brook.Quests/Data/IQuestPortraitProvider.h"
#include "Submodule/Brook.Quests/Flow/AdditionalQuestOffers.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

BrookQuestsManager::BrookQuestsManager(QuestsManager& questsManager, SaveManager& saveManager,
                                       IPlayerLevelProvider& playerLevelProvider, MergeManager& mergeManager,
                                       ItemsManager& itemsManager, MergeCoreManager& mergeCoreManager,
                                       AssetsManager& assetsManager, IQuestPortraitProvider& questPortraitProvider)
    : _questsManager(questsManager),
      _saveManager(saveManager),
      _playerLevelProvider(playerLevelProvider),
      _mergeManager(mergeManager),
      _itemsManager(itemsManager),
      _settings(assetsManager.RequireModuleSettings<BrookQuestSettings>()),
      _offers(New<AdditionalQuestOffers>(_settings.AdditionalQuestsSettings, questsManager, playerLevelProvider,
                                         mergeCoreManager, questPortraitProvider)) {
    // Each subscription made here has its counterpart in Dispose; a new one needs both.
    _questsManager.OnQuestComplete.Add(this, &BrookQuestsManager::HandleOnQuestComplete);
    _playerLevelProvider.OnChange.Add(this, &BrookQuestsManager::HadlePlayerLevelChanged);
    _mergeManager.OnItemsMerged.Add(this, &BrookQuestsManager::HandleItemsMerged);
    _itemsManager.OnItemCreatedAndSetted.Add(this, &BrookQuestsManager::HandleItemCreated);
}

void BrookQuestsManager::Load() {
    // All chains share one index, so a follow-up may name an order of another chain.
    for (const auto& chain : _settings.QuestChains) {
        for (const auto& quest : chain->Quests) _questsByID.Add(quest->ID, quest);
    }
    _save = _saveManager.Get<BrookQuestsManagerSave>();
    ReportDamagedQuests();

    const QuestList saved = BoardQuests::Active(_questsManager);
    // An additional order that is still active counts as well, and keeps the chains from starting
    // here.
    if (saved.empty()) return TryGenerateNewQuests();

    const int level = _playerLevelProvider.Get();
    for (const auto& quest : saved) {
        const BrookQuestData& data = *BoardQuests::DataOf(*quest);
        // _locked is not part of the save, so it is rebuilt from the active orders. At level 5, a
        // scripted order of level 7 is a gate again, while one of level 5 is not.
        if (data.QuestType != QuestType::Predefined || data.RequiredLevel <= level) continue;
        _locked.push_back({data.RequiredLevel, quest});
    }
}

void BrookQuestsManager::Save() {
    _saveManager.Set(*_save);
}

void BrookQuestsManager::Dispose() {
    _questsManager.OnQuestComplete.Remove(this, &BrookQuestsManager::HandleOnQuestComplete);
    _playerLevelProvider.OnChange.Remove(this, &BrookQuestsManager::HadlePlayerLevelChanged);
    _mergeManager.OnItemsMerged.Remove(this, &BrookQuestsManager::HandleItemsMerged);
    _itemsManager.OnItemCreatedAndSetted.Remove(this, &BrookQuestsManager::HandleItemCreated);
    _offers->CancelPending();
}

void BrookQuestsManager::ReportDamagedQuests() {
    for (const auto& quest : *_questsManager.GetActiveQuests()) {
        if (quest->Category != CATEGORY || BoardQuests::DataOf(*quest)) continue;
        Log::Error("Saved quest '{0}' is damaged, and is left off the quest board", quest->ID);
    }
}

void BrookQuestsManager::TryGenerateNewQuests() {
    const int level = _playerLevelProvider.Get();
    for (const auto& chain : _settings.QuestChains) {
        // The check is made anew for each chain, because GenerateQuest can re-enter this method
        // and start later chains; the outer loop then skips those.
        if (level < chain->RequiredLevel || Contains(_save->StartedChainIDs, chain->ID)) continue;
        // Recorded first, because an open gate among its orders comes back here.
        _save->StartedChainIDs.push_back(chain->ID);
        SetDirty(true);
        for (const std::string& id : chain->StartedQuestIDs) GenerateQuest(id);
    }
}

void BrookQuestsManager::GenerateQuest(const std::string& id) {
    // This is the settings' own quest and not a copy, so the category and type below are written
    // to that shared object.
    const Ref<Quest> quest = _questsByID.ValueOr(id);
    if (!quest) return Log::Error("Cant find quest with id {0}", id);

    quest->Category = CATEGORY;
    BrookQuestData* data = BoardQuests::DataOf(*quest);
    if (!data) return Log::Error("Quest '{0}' needs a BrookQuestData, and may only ask for board items", id);
    data->QuestType = QuestType::Predefined;

    if (_playerLevelProvider.Get() < data->RequiredLevel) {
        // A gate is recorded and still goes on to AddQuest, so it is active while it waits. At
        // player level 4, an order of level 5 takes this branch.
        _locked.push_back({data->RequiredLevel, quest});
    } else if (!quest->HasRequires()) {
        // With its level reached and nothing to ask for, the order is not added at all. It counts
        // as a gate that is already open, and only the search for gates and chains runs.
        return HadlePlayerLevelChanged();
    }
    _questsManager.AddQuest(*quest);
    Console::Message("Added Predefined quest: " + id + "\n" + BoardQuests::Summary(*quest));
}

void BrookQuestsManager::HandleOnQuestComplete(Quest& quest) {
    if (quest.Category != CATEGORY) return;
    // Counted before the payload is checked, so an order without readable data still counts. The
    // event follows the increment, so listeners read the new number.
    ++_save->CompletedQuestsCount;
    SetDirty(true);
    CompletedQuestsCountChanged();

    const BrookQuestData* data = BoardQuests::DataOf(quest);
    if (!data || data->QuestType != QuestType::Predefined || !data->NextQuestIDs) return;
    for (const std::string& id : *data->NextQuestIDs) GenerateQuest(id);
}

void BrookQuestsManager::HadlePlayerLevelChanged() {
    // The level is captured once, so the removal and the erase below agree on which gates are
    // open. At level 5, a gate of level 3 goes and one of level 6 stays.
    const auto isOpen = [level = _playerLevelProvider.Get()](const LockedQuest& gate) { return gate.level <= level; };
    // Iterates over a copy, so that _locked may change while quests are being removed.
    for (const LockedQuest& gate : Snapshot(_locked)) {
        if (isOpen(gate)) _questsManager.RemoveQuest(*gate.quest, true);
    }
    // Open gates must be gone before chains are started, because that can call this method again,
    // and it would remove the same quests twice.
    std::erase_if(_locked, isOpen);
    TryGenerateNewQuests();
}

void BrookQuestsManager::HandleItemsMerged(EntityInstance& item, BoardCell&) {
    _offers->TryCreateAdditionalQuest(item);
}

void BrookQuestsManager::HandleItemCreated(EntityInstance& item, BoardCell&, bool) {
    _offers->TryCreateAdditionalQuest(item);
}

DESCRIBE(BrookQuestsManagerSave, "Fernhollow.Submodule.Brook.Quests.BrookQuestsManager+BrookQuestsManagerSave") {
    type.Field("CompletedQuestsCount", &BrookQuestsManagerSave::CompletedQuestsCount)
        .Field("StartedChainIDs", &BrookQuestsManagerSave::StartedChainIDs);
}

DESCRIBE(BrookQuestsManager) {}

}  // namespace Fernhollow
