/*
 * Turns bucket triggers into orders on the quest board. The player's level picks a bucket for each
 * of two types, and the ID that a triggered bucket reports leads to the common or the tool path.
 * Both paths build a RequirementsDraw from the bucket, the chains the player can make, the saved
 * cooldowns and the orders on the board, then pass the order to Publish. Completed orders release
 * cooldowns in the same save object, which Load must fetch before anything else runs.
 */
#include "Submodule/Brook.Quests/Generator/QuestsGenerator.h"

#include "Architecture/RandomUtilities/Guid.h"
#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Items/IStoredItems.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/MergeCoreManager.h"
#include "Core/Merge/Rewards/RewardsQueueManager.h"
#include "Engine/Object/Console.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "General/GameResources/IPlayerLevelProvider.h"
#include "Submodule/Brook.Quests/Data/IQuestPortraitProvider.h"
#include "Submodule/Brook.Quests/Generator/ToolQuestMaker.h"
#include "Submodule/Brook.Quests/QuestHelper.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

QuestsGenerator::QuestsGenerator(AssetsManager& assetsManager, IQuestPortraitProvider& portraitProvider,
                                 SaveManager& saveManager, IPlayerLevelProvider& playerLevelProvider,
                                 QuestsManager& questsManager, QuestGeneratorBucketBehaviour::Factory& factory,
                                 RewardsQueueManager& rewardsQueueManager, IStoredItems* bag,
                                 MergeCoreManager& mergeCoreManager, QuestHelper& questHelper)
    : _settings(assetsManager.RequireModuleSettings<QuestGeneratorSettings>()),
      _portraitProvider(portraitProvider),
      _saveManager(saveManager),
      _playerLevelProvider(playerLevelProvider),
      _questsManager(questsManager),
      _factory(factory),
      _rewardsQueueManager(rewardsQueueManager),
      _bag(bag),
      _mergeCoreManager(mergeCoreManager),
      _questHelper(questHelper) {}

void QuestsGenerator::Load() {
    _save = _saveManager.Get<QuestsGeneratorSave>();
    // Ahead of the triggers, which must find the bucket changed and the cooldowns released.
    _playerLevelProvider.OnChange.Add(this, &QuestsGenerator::HandleOnPlayerLevelChanged);
    _questsManager.OnQuestComplete.Add(this, &QuestsGenerator::HandleOnQuestComplete);
    // The result goes unused here: this bucket belongs to a level already reached, so the saved
    // cooldowns still apply and must not be forgotten.
    UpdateBucket(_commonBucket, QuestType::Common);
    UpdateBucket(_instrumentsBucket, QuestType::Instruments);
}

void QuestsGenerator::Save() {
    _saveManager.Set(*_save);
}

void QuestsGenerator::Dispose() {
    _playerLevelProvider.OnChange.Remove(this, &QuestsGenerator::HandleOnPlayerLevelChanged);
    _questsManager.OnQuestComplete.Remove(this, &QuestsGenerator::HandleOnQuestComplete);
    if (_commonBucket) _commonBucket->Dispose();
    if (_instrumentsBucket) _instrumentsBucket->Dispose();
}

bool QuestsGenerator::UpdateBucket(Ref<QuestGeneratorBucketBehaviour>& live, QuestType type) {
    QuestGeneratorBucketSettings* chosen = _settings.BucketFor(type, _playerLevelProvider.Get());
    // A level without a bucket of this type leaves the present one in force, and an unchanged ID
    // keeps the live bucket as it is.
    if (!chosen || (live && live->ID() == chosen->ID)) return false;
    if (live) live->Dispose();
    live = _factory.Create(*chosen, [this](const std::string& id) { HandleBucketTrigerred(id); });
    return true;
}

void QuestsGenerator::HandleOnPlayerLevelChanged() {
    const auto update = [this](Ref<QuestGeneratorBucketBehaviour>& live, QuestType type) {
        if (!UpdateBucket(live, type)) return;
        _save->Forget(type);
        SetDirty(true);
    };
    update(_commonBucket, QuestType::Common);
    update(_instrumentsBucket, QuestType::Instruments);
}

void QuestsGenerator::HandleOnQuestComplete(Quest& quest) {
    const BrookQuestData* data = BoardQuests::DataOf(quest);
    // CooldownsOf gives the common cooldowns for any type but Instruments, so without this check a
    // Predefined order would release those of common orders.
    if (!data || data->QuestType == QuestType::Predefined) return;
    _save->CooldownsOf(data->QuestType).Release(quest);
    SetDirty(true);
}

void QuestsGenerator::HandleBucketTrigerred(const std::string& id) {
    const OrderedSet<std::string> chains = AvailableChains();
    if (_commonBucket && _commonBucket->ID() == id) {
        // Each round counts the board afresh. With room for three, the results are true, true and
        // false; tool orders get a single attempt for each trigger.
        while (TryAddCommonQuest(chains)) {
        }
    } else if (_instrumentsBucket && _instrumentsBucket->ID() == id) {
        TryAddToolQuest(chains);
    }
    // Even an attempt that makes nothing may have moved the cooldowns.
    SetDirty(true);
}

bool QuestsGenerator::TryAddCommonQuest(const OrderedSet<std::string>& chains) {
    if (!_commonBucket) {
        Console::Warning("_commonBucket == null");
        return false;
    }
    const RequirementsDraw draw = DrawFor(*_commonBucket, chains);
    // Room is the sum of the groups' limits less all common orders on the board, whichever group
    // they came from. Limits of 2 and 3 with 4 orders leave 1: that order is made, and the result
    // is false because it took the last place.
    int free = -draw.activeCount;
    for (const auto& group : draw.bucket.CommonGroups) free += group->ActiveAmount;
    if (free < 1) {
        Console::Warning("countDiff < 1");
        return false;
    }
    const QuestGeneratorCommonGroupSettings* group = FirstGroupWithRoom();
    if (!group) {
        Console::Warning("group == null");
        return false;
    }
    const Ref<Quest> quest = draw.Draw(*group);
    // Another try would pick the same group, as nothing was added to the board, so a failed draw
    // has to end the caller's loop.
    if (!quest) return false;
    quest->rewards.push_back(RequirementsDraw::CoinsFor(*quest));
    Publish(*quest);
    return free > 1;
}

void QuestsGenerator::TryAddToolQuest(const OrderedSet<std::string>& chains) {
    if (!_instrumentsBucket) {
        Console::Warning("_instrumentsBucket == null");
        return;
    }
    const RequirementsDraw draw = DrawFor(*_instrumentsBucket, chains);
    if (const Ref<Quest> quest = ToolQuestMaker(draw, *_save).TryMake()) Publish(*quest);
}

// Takes groups in settings order, so a later one gets orders only while those before it are full.
const QuestGeneratorCommonGroupSettings* QuestsGenerator::FirstGroupWithRoom() const {
    const auto active = ActiveOfType(QuestType::Common);
    for (const auto& group : _commonBucket->Settings().CommonGroups) {
        const auto taken = std::ranges::count_if(active, [&](const auto* data) { return data->GroupID == group->ID; });
        if (taken < group->ActiveAmount) return group;
    }
    return nullptr;
}

// The draw refers to the bucket's settings, the chains and the save's own countdowns, so it must
// not outlive them, and its cooldowns land directly in the save. The count of orders is a
// snapshot, so each attempt needs a new draw.
RequirementsDraw QuestsGenerator::DrawFor(const QuestGeneratorBucketBehaviour& bucket,
                                          const OrderedSet<std::string>& chains) const {
    const QuestType type = bucket.Settings().Type;
    return {bucket.Settings(), _save->CooldownsOf(type), chains, CountOf(ActiveOfType(type))};
}

void QuestsGenerator::Publish(Quest& quest) {
    quest.ID = NewGuid();
    quest.Category = BoardQuests::CATEGORY;
    // The order must come from RequirementsDraw::Draw, which attaches the data dereferenced here.
    BrookQuestData& data = *BoardQuests::DataOf(quest);
    data.PersonID = _portraitProvider.RandomPerson();
    _questsManager.AddQuest(quest);
    Console::Message("Generated " + Value(data.QuestType).ToString() + " quest:\n" + BoardQuests::Summary(quest));
}

OrderedSet<std::string> QuestsGenerator::AvailableChains() const {
    OrderedMap<const MergeChainModel*, const EntityModel*> bestOfKind;
    for (const EntityModel* generator : _questHelper.OwnedGenerators(_rewardsQueueManager, _bag, _mergeCoreManager)) {
        const auto& item = MergeItemBaseSettings::Of(*generator);
        const EntityModel*& best = bestOfKind[item.chain];
        // Only a strictly higher level replaces the best so far: of levels 3, 5 and 5 in one
        // chain, the first 5 stays.
        if (!best || item.itemLevel > MergeItemBaseSettings::Of(*best).itemLevel) best = generator;
    }

    OrderedSet<std::string> chains;
    for (const EntityModel* generator : bestOfKind.Values()) {
        for (const std::string& chain : _questHelper.GeneratorProduceItems.ValueOr(generator->ID)) chains.Add(chain);
    }
    return chains;
}

std::vector<const BrookQuestData*> QuestsGenerator::ActiveOfType(QuestType type) const {
    std::vector<const BrookQuestData*> active;
    for (const auto& quest : BoardQuests::Active(_questsManager)) {
        const BrookQuestData* data = BoardQuests::DataOf(*quest);
        if (data->QuestType == type) active.push_back(data);
    }
    return active;
}

DESCRIBE(QuestsGenerator) {}

}  // namespace Fernhollow
