/*
 * Holds the waiting rewards of each pet in memory and carries them to and from the save. Adding
 * and removing change only the map and mark it dirty; Save then writes the whole map out. Load has
 * to run before Save, because it fetches the data object that Save fills.
 */
#include "Game/Pets/Rewards/DelayedRewardsManager.h"

#include <stdexcept>

#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {
namespace {

QuestElements Rebuild(const std::string& petID, const std::vector<Ref<QuestElementSave>>& saves) {
    QuestElements rewards;
    for (const auto& save : saves) {
        // The try sits inside the loop, so a reward that cannot be rebuilt is logged and skipped
        // while the pet's others are kept.
        try {
            const Ref<QuestElement> reward = save->LoadToInstance();
            if (!reward) throw std::runtime_error("it names something that is gone");
            rewards.push_back(reward);
        } catch (const std::exception& error) {
            Log::Error("A delayed reward of {0} is left out: {1}", petID, error.what());
        }
    }
    return rewards;
}

}  // namespace

void DelayedRewardsManager::AddRewards(const std::string& petID, QuestElements rewards) {
    // Makes the list if the pet had none, so even adding no rewards leaves the pet with an empty
    // list.
    QuestElements& waiting = _rewardsByPet[petID];
    waiting.insert(waiting.end(), rewards.begin(), rewards.end());
    SetDirty(true);
}

void DelayedRewardsManager::RemoveRewards(const std::string& petID) {
    // A pet without a list changes nothing, so no save is asked for.
    if (_rewardsByPet.Remove(petID)) SetDirty(true);
}

void DelayedRewardsManager::Load() {
    _saveData = _saveManager.Get<DelayedRewardsSaveData>();
    for (const auto& [petID, saves] : _saveData->RewardsByPet) _rewardsByPet[petID] = Rebuild(petID, saves);
}

void DelayedRewardsManager::Save() {
    // Starts from nothing, because the loop appends: old entries would otherwise be doubled, and
    // pets already paid would stay in the save.
    _saveData->RewardsByPet.clear();
    for (const auto& [petID, rewards] : _rewardsByPet) {
        auto& saves = _saveData->RewardsByPet[petID];
        for (const QuestElement* reward : rewards) saves.push_back(reward->Save());
    }
    _saveManager.Set(*_saveData);
}

DESCRIBE(DelayedRewardsSaveData, "Fernhollow.Bramblepaw.DelayedRewardsSaveData") {
    type.Field("RewardsByPet", &DelayedRewardsSaveData::RewardsByPet);
}

DESCRIBE(DelayedRewardsManager) {}

}  // namespace Fernhollow
