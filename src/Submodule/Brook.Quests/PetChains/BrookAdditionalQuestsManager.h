#pragma once

#include "Architecture/IDUtils/IDBinding.h"
#include "Engine/Object/OrderedSet.h"
#include "General/Quests/QuestsManager.h"

namespace Fernhollow {

class BrookQuestChain;
class IPetLevelProvider;

/// A chain of orders that opens when a pet reaches a level.
struct BrookPetQuestSettings {
    IDBinding PetID;
    int PetLevel = 0;
    Ref<BrookQuestChain> QuestChain;
};

class BrookAdditionalQuestsManagerSave final : public SaveObject {
public:
    OrderedSet<std::string> ActiveQuestChains;
    /// By chain.
    OrderedMap<std::string, std::vector<std::string>> GivedQuests;
};

/// Gives each pet the orders of its open chains, one at a time.
class BrookAdditionalQuestsManager final : public ISaveEntity, public ILoader, public virtual IDisposable {
public:
    /// An order has to be authored with this category to be recognised after a restart.
    static constexpr const char* CATEGORY = "BrookPetQuests";

    BrookAdditionalQuestsManager(SaveManager& saveManager, IPetLevelProvider& petLevelProvider,
                                 QuestsManager& questsManager)
        : _saveManager(saveManager), _petLevelProvider(petLevelProvider), _questsManager(questsManager) {}

    /// Fill it before loading. Of one pet's open chains, the earlier goes first.
    std::vector<BrookPetQuestSettings> AllPetQuests;

    void Load() override;
    void Save() override;
    void Dispose() override;

private:
    void LoadActiveQuests();
    void CheckQuestChains();
    void GenerateQuests();
    void Assign(const std::string& petID, Quest& quest);
    void HandleOnPetLevelChanged();
    void HandleOnQuestComplete(Quest& quest);

    SaveManager& _saveManager;
    IPetLevelProvider& _petLevelProvider;
    QuestsManager& _questsManager;
    OrderedMap<std::string, Ref<Quest>> _questsByPetID;
    OrderedMap<std::string, std::string> _petIDByQuestID;
    Ref<BrookAdditionalQuestsManagerSave> _saveData;
};

}  // namespace Fernhollow
