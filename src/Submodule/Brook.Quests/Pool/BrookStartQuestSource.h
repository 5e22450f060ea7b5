#pragma once

#include "Architecture/Loader/ILoader.h"
#include "Submodule/Brook.Quests/Pool/IBrookQuestSource.h"
#include "Subsystem/Save/ISaveEntity.h"

namespace Fernhollow {

class BrookQuestChain;
class SaveManager;

class BrookStartQuestSourceSave final : public SaveObject {
public:
    std::vector<std::string> GivedQuests;
};

/// Gives the orders of one chain in turn, each once.
class BrookStartQuestSource final : public IBrookQuestSource, public ISaveEntity, public ILoader {
public:
    explicit BrookStartQuestSource(SaveManager& saveManager) : _saveManager(saveManager) {}

    /// Without one it gives nothing.
    Ref<BrookQuestChain> QuestChain;

    Quest* TryGetQuest() override;

    void Load() override;
    void Save() override;

private:
    SaveManager& _saveManager;
    Ref<BrookStartQuestSourceSave> _saveData;
};

/// The chain's first quest that has not been given, which is then noted as given; null when all have been.
Quest* TakeNextQuest(const BrookQuestChain& chain, std::vector<std::string>& givenIDs);

}  // namespace Fernhollow
