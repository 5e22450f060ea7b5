#pragma once

#include <string>
#include <vector>

#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/OrderedMap.h"
#include "General/Quests/QuestElement.h"
#include "Subsystem/Save/ISaveEntity.h"

namespace Fernhollow {

class SaveManager;

class DelayedRewardsSaveData final : public SaveObject {
public:
    OrderedMap<std::string, std::vector<Ref<QuestElementSave>>> RewardsByPet;
};

/// Keeps, for each pet, the rewards that it is to pay later.
class DelayedRewardsManager final : public ISaveEntity, public ILoader {
public:
    explicit DelayedRewardsManager(SaveManager& saveManager) : _saveManager(saveManager) {}

    /// An empty list counts.
    bool HaveRewards(const std::string& petID) const { return _rewardsByPet.Contains(petID); }
    /// Null when the pet has no list.
    const QuestElements* GetRewards(const std::string& petID) const { return _rewardsByPet.Find(petID); }
    void AddRewards(const std::string& petID, QuestElements rewards);
    void RemoveRewards(const std::string& petID);

    void Load() override;
    void Save() override;

private:
    SaveManager& _saveManager;
    Ref<DelayedRewardsSaveData> _saveData;
    OrderedMap<std::string, QuestElements> _rewardsByPet;
};

}  // namespace Fernhollow
