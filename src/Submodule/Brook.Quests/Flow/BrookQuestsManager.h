#pragma once

#include <string>
#include <vector>

#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/OrderedMap.h"
#include "Submodule/Brook.Quests/Data/BoardQuests.h"
#include "Subsystem/Save/ISaveEntity.h"

namespace Fernhollow {

class AdditionalQuestOffers;
class AssetsManager;
class BrookQuestSettings;
class EntityInstance;
class IPlayerLevelProvider;
class IQuestPortraitProvider;
class ItemsManager;
class MergeCoreManager;
class MergeManager;
class BoardCell;

class BrookQuestsManagerSave final : public SaveObject {
public:
    int CompletedQuestsCount = 0;
    std::vector<std::string> StartedChainIDs;
};

/// Runs the scripted orders: starts each chain at its level, gives follow-ups, and counts every completed order.
///
/// An order above the player's level is a gate. It is never unlocked: at its level it simply leaves, unpaid and
/// without its follow-ups, and the chains of that level take its place.
class BrookQuestsManager final : public ISaveEntity, public ILoader, public virtual IDisposable {
public:
    static constexpr const char* CATEGORY = BoardQuests::CATEGORY;

    BrookQuestsManager(QuestsManager& questsManager, SaveManager& saveManager,
                       IPlayerLevelProvider& playerLevelProvider, MergeManager& mergeManager,
                       ItemsManager& itemsManager, MergeCoreManager& mergeCoreManager, AssetsManager& assetsManager,
                       IQuestPortraitProvider& questPortraitProvider);

    /// Scripted and generated alike.
    int CompletedQuestsCount() const { return _save->CompletedQuestsCount; }
    Event<> CompletedQuestsCountChanged;

    /// After the saved quests have been restored.
    int Priority() const override { return 1; }
    /// Starts chains only on an empty board; otherwise they wait for the next change of level.
    void Load() override;
    void Save() override;
    void Dispose() override;

private:
    struct LockedQuest {
        int level;
        Ref<Quest> quest;
    };

    void ReportDamagedQuests();
    void TryGenerateNewQuests();
    void GenerateQuest(const std::string& id);

    void HandleOnQuestComplete(Quest& quest);
    void HadlePlayerLevelChanged();
    void HandleItemsMerged(EntityInstance& item, BoardCell&);
    void HandleItemCreated(EntityInstance& item, BoardCell&, bool);

    QuestsManager& _questsManager;
    SaveManager& _saveManager;
    IPlayerLevelProvider& _playerLevelProvider;
    MergeManager& _mergeManager;
    ItemsManager& _itemsManager;
    BrookQuestSettings& _settings;
    Ref<AdditionalQuestOffers> _offers;
    Ref<BrookQuestsManagerSave> _save = New<BrookQuestsManagerSave>();
    OrderedMap<std::string, Ref<Quest>> _questsByID;
    std::vector<LockedQuest> _locked;
};

}  // namespace Fernhollow
