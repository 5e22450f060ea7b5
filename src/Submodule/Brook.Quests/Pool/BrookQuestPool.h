#pragma once

#include "Architecture/Loader/ILoader.h"
#include "Architecture/RandomUtilities/Weighted.h"
#include "Engine/Object/OrderedSet.h"
#include "General/Quests/Quest.h"
#include "Subsystem/Save/ISaveEntity.h"

namespace Fernhollow {

class BrookQuestChain;
class SaveManager;

/// Orders to draw from.
class IBrookQuestPool : public virtual Object {
public:
    virtual const std::vector<Weighted<Ref<Quest>>>& QuestPool() const = 0;
};

class BrookQuestPoolSave final : public SaveObject {
public:
    OrderedSet<std::string> QuestChainIDs;
};

/// A pool of orders, and a record of the chains that the player has been awarded for it.
class BrookQuestPool final : public IBrookQuestPool, public ISaveEntity, public ILoader {
public:
    explicit BrookQuestPool(SaveManager& saveManager) : _saveManager(saveManager) {}

    const std::vector<Weighted<Ref<Quest>>>& QuestPool() const override { return _questPool; }
    /// Only records the chain: its orders come in through `AddQuestsToPool`.
    void AddQuestChain(const std::string& chainID);
    void AddQuestsToPool(const BrookQuestChain* questChain);

    void Load() override;
    void Save() override;

private:
    SaveManager& _saveManager;
    Ref<BrookQuestPoolSave> _saveData;
    std::vector<Weighted<Ref<Quest>>> _questPool;
};

}  // namespace Fernhollow
