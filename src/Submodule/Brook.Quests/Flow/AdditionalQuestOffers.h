#pragma once

#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Object/OrderedMap.h"
#include "Submodule/Brook.Quests/Flow/BrookQuestSettings.h"

namespace Fernhollow {

class EntityInstance;
class IPlayerLevelProvider;
class IQuestPortraitProvider;
class MergeCoreManager;
class QuestsManager;

/// Has a villager drop by for something that the player has just made.
class AdditionalQuestOffers final : public virtual Object {
public:
    AdditionalQuestOffers(const AdditionalQuestSettings& settings, QuestsManager& questsManager,
                          IPlayerLevelProvider& playerLevelProvider, MergeCoreManager& mergeCoreManager,
                          IQuestPortraitProvider& portraitProvider);

    /// A second later, adds each entry that asks for this item and that the board can then fill.
    void TryCreateAdditionalQuest(const EntityInstance& item);
    void CancelPending();

private:
    /// By ID, because the item may be merged away during the wait.
    Task<> OfferLater(std::string itemID);
    void Offer(const AdditionalQuestSetting& entry);

    const AdditionalQuestSettings& _settings;
    QuestsManager& _questsManager;
    IPlayerLevelProvider& _playerLevelProvider;
    MergeCoreManager& _mergeCoreManager;
    IQuestPortraitProvider& _portraitProvider;
    OrderedMap<std::string, std::vector<const AdditionalQuestSetting*>> _entriesByItem;
    std::vector<Task<>> _pending;
};

}  // namespace Fernhollow
