/*
 * Draws a random reward when a timed period ends and keeps its name until the rewards are
 * received. The timer's OnElapsed calls GenerateReward, which starts the next period while more
 * can be generated. ReceiveAllRewards passes the models to the rewards queue and clears the list.
 * Load restores both list and timer, but suspends the timer until prestige has been counted, since
 * the stars decide the draw.
 */
#include "Prestige/PrestigeRewardsManager.h"

#include <algorithm>

#include "Architecture/Logger/Log.h"
#include "Core/Merge/Rewards/RewardsQueueManager.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Time/Clock.h"
#include "General/Entities/EntityModel.h"
#include "Prestige/IPrestigeProvider.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {
namespace {

// Serves as the erase_if predicate in Load, where true removes the name. GetAllReadyRewardsModels
// relies on this, as it looks names up without a check.
bool ReportIfUnknown(const std::string& name) {
    if (EntityModel::ByName().Contains(name)) return false;
    Log::Error("The prestige reward {0} is no item, and is left out", name);
    return true;
}

}  // namespace

PrestigeRewardsManager::PrestigeRewardsManager(SaveManager& saveManager, IPrestigeProvider* prestige,
                                               AssetsManager& assetsManager, RewardsQueueManager& rewardsQueueManager)
    : Settings(assetsManager.RequireModuleSettings<PrestigeRewardsSettings>()),
      _saveManager(saveManager),
      _prestige(prestige),
      _rewardsQueueManager(rewardsQueueManager) {}

PrestigeRewardsManager::Models PrestigeRewardsManager::GetAllReadyRewardsModels() const {
    Models models;
    for (const std::string& name : _save->Rewards) models.emplace_back(EntityModel::ByName().At(name));
    return models;
}

// Whole periods for the missing rewards, less what has already run: with a period of 600, 3
// missing and 100 elapsed, 600 * 3 - 100 = 1700.
float PrestigeRewardsManager::TimeAllRewardsLeft() const {
    if (!CanGenerateRewards()) return 0;
    return Settings->TimerForRewards * static_cast<float>(Settings->MaxRewardsCount - RewardsCount()) -
           _timer->Elapsed();
}

void PrestigeRewardsManager::GenerateReward() {
    if (!CanGenerateRewards() || AwaitsPrestige()) return;
    SetDirty(true);
    const EntityModel* model = Settings->GetRandomRewardByLevel(Stars());
    if (!model) {
        Log::Error("There is no prestige reward for {0} stars", Stars());
        // Counts from now, not from the due time, so the next try is a whole period away.
        StartPeriod(Clock::UtcNow());
        return;
    }
    // The next period starts when this one was due, so late handling loses no time: a reward due
    // at 10:00 and handled at 10:25 still starts the next period at 10:00.
    const DateTime due = _timer->EndTime();
    _save->Rewards.push_back(model->AssetName);
    OnRewardGenerated(due);
    _timer->Dispose();
    if (CanGenerateRewards()) StartPeriod(due);
}

void PrestigeRewardsManager::ReceiveAllRewards() {
    // Read before the list is cleared, which changes the answer. A period that is still running is
    // left to go on.
    const bool wasFull = !CanGenerateRewards();
    const Models models = GetAllReadyRewardsModels();
    for (EntityModel* model : models) _rewardsQueueManager.AddItem(*model);
    ClearAllRewards();
    // Before the event, whose listeners show the time that is left.
    if (wasFull) StartPeriod(Clock::UtcNow());
    OnAllRewardReceived(models);
}

void PrestigeRewardsManager::ClearAllRewards() {
    _save->Rewards.clear();
    SetDirty(true);
}

void PrestigeRewardsManager::SetRewards(int maxCount) {
    maxCount = std::max(0, maxCount);
    if (maxCount < RewardsCount()) return DropRewardsAfter(maxCount);
    // Counts calls, not rewards, so the loop ends even when a call draws nothing. With a maximum
    // of 5 and 2 held, asking for 9 makes min(9, 5) - 2 = 3 calls.
    for (int missing = std::min(maxCount, Settings->MaxRewardsCount) - RewardsCount(); missing > 0; --missing)
        GenerateReward();
}

void PrestigeRewardsManager::DropRewardsAfter(int count) {
    // The timer of a full list ended long ago, and chaining to it would fill the list again at once.
    const DateTime start = CanGenerateRewards() ? _timer->EndTime() : Clock::UtcNow();
    // SetRewards passes a smaller count only, so this cuts the newest names. The start has to be
    // chosen before the cut, which makes room.
    _save->Rewards.resize(count);
    _timer->Dispose();
    SetDirty(true);
    if (!CanGenerateRewards()) return;
    StartPeriod(start);
    OnRewardGenerated(_timer->EndTime());
}

int PrestigeRewardsManager::Stars() const {
    return _prestige ? _prestige->PrestigeStars() : 0;
}

// Without a provider there is nothing to wait for, and rewards are drawn for 0 stars.
bool PrestigeRewardsManager::AwaitsPrestige() const {
    return _prestige && !_prestige->IsLoaded();
}

// The handler is attached before Init or Load is called on the new timer, so a period that is
// already over can reach it.
void PrestigeRewardsManager::ReplaceTimer() {
    _timer->Dispose();
    _timer = New<Timer>();
    _timer->OnElapsed.Add(this, &PrestigeRewardsManager::GenerateReward);
}

void PrestigeRewardsManager::StartPeriod(DateTime start) {
    ReplaceTimer();
    _timer->Init(start, Settings->TimerForRewards, -1, true, true);
}

void PrestigeRewardsManager::Load() {
    _save = _saveManager.Get<PrestigeRewardsManagerSave>();
    std::erase_if(_save->Rewards, ReportIfUnknown);
    if (_save->TimerSave && _save->TimerSave->durationTicks > 0) {
        ReplaceTimer();
        _timer->Load(*_save->TimerSave);
    } else {
        StartPeriod(Clock::UtcNow());
        SetDirty(true);
    }
    if (!AwaitsPrestige()) return;
    // What was earned while away is drawn for the stars that the player really has.
    _timer->Suspend();
    _prestige->OnPrestigeChange.Add(this, &PrestigeRewardsManager::HandlePrestigeLoaded);
}

void PrestigeRewardsManager::HandlePrestigeLoaded() {
    // Counts raised before prestige is loaded are passed over; the first one after that
    // unsubscribes and resumes the timer.
    if (AwaitsPrestige()) return;
    _prestige->OnPrestigeChange.RemoveAll(this);
    _timer->Resume();
}

void PrestigeRewardsManager::Save() {
    _save->TimerSave = _timer->Save();
    _saveManager.Set(*_save);
}

void PrestigeRewardsManager::Dispose() {
    _timer->Dispose();
}

DESCRIBE(PrestigeRewardsManagerSave, "Fernhollow.Bramblepaw.Prestige.PrestigeRewardsManagerSave") {
    type.Field("TimerSave", &PrestigeRewardsManagerSave::TimerSave)
        .Field("Rewards", &PrestigeRewardsManagerSave::Rewards);
}

DESCRIBE(PrestigeRewardsManager) {}

}  // namespace Fernhollow
