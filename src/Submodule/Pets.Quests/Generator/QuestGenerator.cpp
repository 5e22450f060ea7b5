/*
 * Makes a wish for one pet by running a fixed chain of steps over one shared generation state.
 * TryGetQuest gathers the pet, player level, board, inventory, inbox and running quests, and
 * GenerateQuest takes them through the steps, which build on what the earlier ones left in the
 * state. The difficulty index is what lasts from one wish to the next: it is read from the save
 * data by pet, moved on and written back. Load must therefore run before the first TryGetQuest.
 */
#include "Submodule/Pets.Quests/Generator/QuestGenerator.h"

#include "Architecture/Logger/Log.h"
#include "Architecture/RandomUtilities/Guid.h"
#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Items/IStoredItems.h"
#include "Core/Merge/Rewards/RewardsQueueManager.h"
#include "Core/Pets/PetsManager.h"
#include "Engine/Reflection/Describe.h"
#include "General/GameResources/IPlayerLevelProvider.h"
#include "Submodule/Pets.Quests/Generator/QuestChoices.h"
#include "Submodule/Pets.Quests/Generator/QuestRewards.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

QuestGenerator::QuestGenerator(AssetsManager& assetsManager, SaveManager& saveManager, PetsManager& petsManager,
                               BoardsManager& boardsManager, IStoredItems& inventoryModel,
                               RewardsQueueManager& rewardsQueueManager, IPlayerLevelProvider& playerLevelProvider)
    : _settings(assetsManager.RequireModuleSettings<Pets::QuestGeneratorSettings>()),
      _saveManager(saveManager),
      _petsManager(petsManager),
      _boardsManager(boardsManager),
      _inventoryModel(inventoryModel),
      _rewardsQueueManager(rewardsQueueManager),
      _playerLevelProvider(playerLevelProvider) {}

Ref<Quest> QuestGenerator::TryGetQuest(const std::string& petID, const QuestList& activeQuests,
                                       const QuestList& currentPetQuests,
                                       const std::vector<std::string>& demandBlacklist) {
    Pet* pet = _petsManager.GetPetByID(petID);
    if (!pet) return nullptr;
    // The main board stands in while no board is current.
    const QuestGeneratorArgs args{
        .ActiveQuests = activeQuests,
        .CurrentPetQuests = currentPetQuests,
        .PlayerLevel = _playerLevelProvider.Get(),
        .Pet = pet,
        .Board = _boardsManager.currentBoard ? _boardsManager.currentBoard : _boardsManager.mainBoard,
        .InventoryModel = _inventoryModel,
        .ItemsInInbox = _rewardsQueueManager.items,
        .DemandBlacklist = demandBlacklist,
    };
    // The index goes in as a reference into the save data, so the new difficulty is stored for
    // this pet without a further step.
    auto quest = GenerateQuest(_saveData->SettingsIndexByPetID[petID], args, _settings, _settings.PrintDebugLog);
    // Marked even when no quest came out, since the index may have moved all the same.
    SetDirty(true);
    if (quest) quest->ID = NewGuid();
    return quest;
}

// Touches no member, so it runs on whatever index, args and settings the caller brings.
Ref<Quest> QuestGenerator::GenerateQuest(int& index, const QuestGeneratorArgs& args,
                                         const Pets::QuestGeneratorSettings& settings, bool printDebugLogs) {
    using namespace QuestGeneratorFormulas;
    // The generation only refers to args and settings, so both must outlive it.
    QuestGeneration generation{.args = args, .settings = settings, .printDebugLogs = printDebugLogs};
    generation.state.CurrentQuestSettingsIndex = index;
    // The order matters: the chain has to serve the demand, and the main item comes from that
    // chain.
    SelectNextQuestSettings(generation);
    SelectMainDemand(generation);
    SelectMainMergeChain(generation);
    SelectMainMergeItem(generation);
    SelectAdditionalMergeItems(generation);
    auto quest = CreateQuest(generation);
    // Written back whether or not there is a quest, so a failed attempt also uses up its
    // difficulty and the next one starts from there.
    index = generation.state.CurrentQuestSettingsIndex;
    if (!quest) Log::Error("Quest is null");
    return quest;
}

void QuestGenerator::Load() {
    _saveData = _saveManager.Get<QuestGeneratorSave>();
}

void QuestGenerator::Save() {
    _saveManager.Set(*_saveData);
}

DESCRIBE(QuestGeneratorSave, "Fernhollow.Submodule.Pets.Quests.QuestGeneratorSave") {
    type.Field("SettingsIndexByPetID", &QuestGeneratorSave::SettingsIndexByPetID);
}

DESCRIBE(QuestGenerator) {}

}  // namespace Fernhollow
