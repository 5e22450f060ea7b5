#pragma once

#include <string>
#include <vector>

#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/OrderedSet.h"
#include "Submodule/Brook.Quests/Data/BoardQuests.h"
#include "Submodule/Brook.Quests/Generator/QuestGeneratorBucketBehaviour.h"
#include "Subsystem/Save/ISaveEntity.h"

namespace Fernhollow {

class AssetsManager;
class EntityModel;
class IPlayerLevelProvider;
class IQuestPortraitProvider;
class IStoredItems;
class MergeCoreManager;
class QuestGeneratorCommonGroupSettings;
class QuestGeneratorSettings;
class QuestHelper;
class QuestsGeneratorSave;
class RewardsQueueManager;
struct RequirementsDraw;

/// Keeps the board supplied with orders for whatever the player's own generators can make: common ones that pay
/// coins, and others that pay tools. Each type has one bucket in force, and only that bucket's triggers make orders.
class QuestsGenerator final : public ISaveEntity, public ILoader, public virtual IDisposable {
public:
    QuestsGenerator(AssetsManager& assetsManager, IQuestPortraitProvider& portraitProvider, SaveManager& saveManager,
                    IPlayerLevelProvider& playerLevelProvider, QuestsManager& questsManager,
                    QuestGeneratorBucketBehaviour::Factory& factory, RewardsQueueManager& rewardsQueueManager,
                    IStoredItems* bag, MergeCoreManager& mergeCoreManager, QuestHelper& questHelper);

    /// Makes no orders.
    void Load() override;
    void Save() override;
    void Dispose() override;

private:
    /// False when the level is in the same bucket, or in none.
    bool UpdateBucket(Ref<QuestGeneratorBucketBehaviour>& live, QuestType type);
    void HandleOnPlayerLevelChanged();
    void HandleOnQuestComplete(Quest& quest);
    void HandleBucketTrigerred(const std::string& id);

    /// True when it made an order and there is room for another.
    bool TryAddCommonQuest(const OrderedSet<std::string>& chains);
    void TryAddToolQuest(const OrderedSet<std::string>& chains);
    const QuestGeneratorCommonGroupSettings* FirstGroupWithRoom() const;
    RequirementsDraw DrawFor(const QuestGeneratorBucketBehaviour& bucket, const OrderedSet<std::string>& chains) const;
    void Publish(Quest& quest);

    /// Only the best generator of each kind counts.
    OrderedSet<std::string> AvailableChains() const;
    std::vector<const BrookQuestData*> ActiveOfType(QuestType type) const;

    QuestGeneratorSettings& _settings;
    IQuestPortraitProvider& _portraitProvider;
    SaveManager& _saveManager;
    IPlayerLevelProvider& _playerLevelProvider;
    QuestsManager& _questsManager;
    QuestGeneratorBucketBehaviour::Factory& _factory;
    RewardsQueueManager& _rewardsQueueManager;
    IStoredItems* _bag;
    MergeCoreManager& _mergeCoreManager;
    QuestHelper& _questHelper;
    Ref<QuestsGeneratorSave> _save;
    Ref<QuestGeneratorBucketBehaviour> _commonBucket;
    Ref<QuestGeneratorBucketBehaviour> _instrumentsBucket;
};

}  // namespace Fernhollow
