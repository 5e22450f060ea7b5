#pragma once

#include "Submodule/Pets.Quests/Generator/QuestGeneration.h"
#include "Submodule/Pets.Quests/Sources/IQuestSource.h"

namespace Fernhollow {

class AssetsManager;
class BoardsManager;
class IPlayerLevelProvider;
class PetsManager;
class RewardsQueueManager;

class QuestGeneratorSave final : public SaveObject {
public:
    /// The difficulty of each pet's latest wish.
    OrderedMap<std::string, int> SettingsIndexByPetID;
};

/// Makes up wishes that suit a pet's demands and the player's board.
class QuestGenerator final : public IQuestSource, public ISaveEntity, public ILoader {
public:
    QuestGenerator(AssetsManager& assetsManager, SaveManager& saveManager, PetsManager& petsManager,
                   BoardsManager& boardsManager, IStoredItems& inventoryModel, RewardsQueueManager& rewardsQueueManager,
                   IPlayerLevelProvider& playerLevelProvider);

    Ref<Quest> TryGetQuest(const std::string& petID, const QuestList& activeQuests, const QuestList& currentPetQuests,
                           const std::vector<std::string>& demandBlacklist) override;
    /// `index` goes in as the difficulty that was used last, and comes out as the one used now.
    static Ref<Quest> GenerateQuest(int& index, const QuestGeneratorArgs& args,
                                    const Pets::QuestGeneratorSettings& settings, bool printDebugLogs);

    void Load() override;
    void Save() override;

private:
    const Pets::QuestGeneratorSettings& _settings;
    SaveManager& _saveManager;
    PetsManager& _petsManager;
    BoardsManager& _boardsManager;
    IStoredItems& _inventoryModel;
    RewardsQueueManager& _rewardsQueueManager;
    IPlayerLevelProvider& _playerLevelProvider;
    Ref<QuestGeneratorSave> _saveData;
};

}  // namespace Fernhollow
