#pragma once

#include "General/Quests/QuestsManager.h"
#include "Submodule/Brook.Quests/Pool/IBrookQuestSource.h"

namespace Fernhollow {

class IBrookQuestPool;

class BrookPoolQuestSourceSave final : public SaveObject {
public:
    /// Oldest first.
    std::vector<std::string> LastQuests;
};

/// Draws orders from the pool once an inner source, if there is one, has run out.
class BrookPoolQuestSource final : public IBrookQuestSource,
                                   public ISaveEntity,
                                   public ILoader,
                                   public virtual IDisposable {
public:
    BrookPoolQuestSource(IBrookQuestSource* innerSource, QuestsManager& questsManager, SaveManager& saveManager,
                         IBrookQuestPool& questPool);

    /// Once more quests than this are remembered as completed, this many are forgotten. At 0 none ever comes again.
    int SkipLastQuestCount = 0;

    Quest* TryGetQuest() override;
    /// The IDs of the active quests and of those remembered as completed.
    std::vector<std::string> GetExcludeQuestList() const;

    void Load() override;
    void Save() override;
    void Dispose() override;

private:
    void OnQuestComplete(Quest& quest);

    IBrookQuestSource* _innerSource;
    QuestsManager& _questsManager;
    SaveManager& _saveManager;
    IBrookQuestPool& _questPool;
    Ref<BrookPoolQuestSourceSave> _saveData;
};

}  // namespace Fernhollow
