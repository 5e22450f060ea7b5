/*
 * Measures how long prestige rewards lay waiting and reports it when all of them are collected.
 * Each generated reward stamps its time into a save object, so that the wait can be counted across
 * sessions. Collecting reads that stamp, or the time left, through SecondsStacked.
 */
#include "Submodule/Pets.Analytic/PrestigeRewardsAnalyticManager.h"

#include <fmt/ranges.h>

#include "Engine/Reflection/Describe.h"
#include "Engine/System/Time/Clock.h"
#include "General/Entities/EntityModel.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

PrestigeRewardsAnalyticManager::PrestigeRewardsAnalyticManager(PrestigeRewardsManager& rewardsManager,
                                                               SaveManager& saveManager)
    : _rewardsManager(rewardsManager), _saveManager(saveManager) {
    Listen(rewardsManager.OnRewardGenerated, &PrestigeRewardsAnalyticManager::HandleRewardGenerated);
    Listen(rewardsManager.OnAllRewardReceived, &PrestigeRewardsAnalyticManager::HandleAllRewardReceived);
}

void PrestigeRewardsAnalyticManager::Load() {
    _save = _saveManager.Get<PrestigeRewardsAnalyticSave>();
}

void PrestigeRewardsAnalyticManager::Save() {
    // Dereferences _save, so Load or a first generated reward has to come before.
    _saveManager.Set(*_save);
}

void PrestigeRewardsAnalyticManager::HandleRewardGenerated(DateTime time) {
    // The rewards may load, and make their first, before this service does.
    if (!_save) Load();
    // Each new reward overwrites the stamp, which therefore holds the time of the latest one.
    _save->lastRewardGeneratedTimeTicks = time.Ticks;
    SetDirty(true);
}

void PrestigeRewardsAnalyticManager::HandleAllRewardReceived(const PrestigeRewardsManager::Models& rewards) {
    std::vector<std::string> ids;
    for (const auto& reward : rewards) ids.push_back(reward->ID);
    // The IDs travel as one string in list order, such as "a,b,c".
    Send("PrestigeRewardCollected", {{"Count", CountOf(rewards)},
                                     {"TimeStacked", SecondsStacked()},
                                     {"RewardsID", fmt::to_string(fmt::join(ids, ","))}});
}

int PrestigeRewardsAnalyticManager::SecondsStacked() const {
    // With 90 seconds left until the list is full this gives -90; once no more can be generated, a
    // last reward made 300 seconds ago gives 300.
    const double seconds = _rewardsManager.CanGenerateRewards()
                               ? -_rewardsManager.TimeAllRewardsLeft()
                               : (Clock::UtcNow() - DateTime{_save->lastRewardGeneratedTimeTicks}).TotalSeconds();
    // Clamping comes before the cast because converting a double outside the range of int is
    // undefined.
    constexpr double Limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(seconds, -Limit, Limit));
}

DESCRIBE(PrestigeRewardsAnalyticSave, "Fernhollow.Analytics.PrestigeRewardsAnalyticSave") {
    type.FormerName("Fernhollow.Core.Analytics.PrestigeRewardsAnalyticSave")
        .Field("lastRewardGeneratedTimeTicks", &PrestigeRewardsAnalyticSave::lastRewardGeneratedTimeTicks);
}

DESCRIBE(PrestigeRewardsAnalyticManager) {}

}  // namespace Fernhollow
