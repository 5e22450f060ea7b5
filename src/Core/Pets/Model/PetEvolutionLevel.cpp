/*
 * Tracks a pet's points within one evolution level and the gifts passed on the way, and writes
 * both to the save as they change. SetPoints clamps to the level's range and refreshes the
 * progress and the gift flag before it raises OnPointsChanged, so listeners find them up to date.
 * RewardReceived only moves the gift index on and hands out nothing itself. Limits, gifts and
 * looks are read from the settings of the current level, so they switch as soon as the level
 * number does.
 */
#include "Core/Pets/Model/PetEvolutionLevel.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "Architecture/Logger/Log.h"
#include "Core/Pets/Model/PetSave.h"
#include "Engine/Object/Console.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow {

PetEvolutionLevel::PetEvolutionLevel(PetSettings& settings, PetEvolutionSave& save) : _settings(settings), _save(save) {
    // The level is corrected first, because the gift count and the point range below are looked up
    // by it.
    ClampSaved(save.Level, MaxLevel(), "evolution level");
    _level = save.Level;
    // The limit is the count itself, since an index past the last gift means that all are
    // collected. With 3 gifts, 3 is valid and 4 becomes 3.
    ClampSaved(save.CurrentRewardIdx, CountOf(Rewards()), "gift");
    SetPoints(save.Points);
    // SetPoints returns early when the saved points are about the initial 0, so the progress and
    // the gift flag are worked out here in any case.
    UpdateProgress();
    CheckRewards();
}

void PetEvolutionLevel::ClampSaved(int& value, int max, const char* what) const {
    if (value >= 0 && value <= max) return;
    Log::Error("The pet {0} was saved at {1} {2}, which it does not have", _settings->ID, what, value);
    // The value is a reference into the save, so the correction is made there too.
    value = std::clamp(value, 0, max);
}

int PetEvolutionLevel::MaxLevel() const {
    return CountOf(_settings->EvolutionSettings) - 1;
}

void PetEvolutionLevel::SetLevel(int level) {
    if (!HasIndex(_settings->EvolutionSettings, level)) return;
    // Set before the points, whose range depends on it: in a level that begins at 100, the 0 below
    // becomes 100.
    _level = _save->Level = level;
    SetPoints(0);
    UpdateProgress();
    _save->CurrentRewardIdx = 0;
    OnChangeLevel();
    OnRewardsChanged();
    InvokeChanged();
}

void PetEvolutionLevel::SetPoints(float points) {
    const auto max = static_cast<float>(MaxRange());
    points = std::clamp(points, static_cast<float>(MinRange()), max);
    // The last step counts however small it is, or a sum that rounded to just short of the end would stay there.
    const bool completes = points == max && _points != max;
    if (Approximately(points, _points) && !completes) return;
    _points = _save->Points = points;
    UpdateProgress();
    CheckRewards();
    OnPointsChanged(_points);
}

void PetEvolutionLevel::UpdateProgress() {
    // Testing for the end first also covers a level whose range is empty, where there is nothing
    // to interpolate.
    Progress = IsMaxProgressReached()
                   ? 1
                   : InverseLerp(static_cast<float>(MinRange()), static_cast<float>(MaxRange()), _points);
}

int PetEvolutionLevel::CurrentRewardIdx() const {
    return _save->CurrentRewardIdx;
}

int PetEvolutionLevel::TotalRewardIdx() const {
    int total = CurrentRewardIdx();
    // At level 2 with index 1, after levels of 3 and 4 gifts, the total is 8.
    for (int level = 0; level < _level; ++level) total += CountOf(_settings->EvolutionSettings[level].RewardsList);
    return total;
}

const EvolutionRewardSettings* PetEvolutionLevel::RewardAt(int index) const {
    // The null result covers both ends: the gift before the first, and the one after the last.
    return HasIndex(Rewards(), index) ? &Rewards()[index] : nullptr;
}

int PetEvolutionLevel::GiftCount() const {
    if (Rewards().empty()) return 0;
    const bool lastEndsLevel = Rewards().back().RequiredPoints >= MaxRange();
    // With 4 gifts, 1 of them collected and the last at the end of the level, 2 are counted.
    return CountOf(Rewards()) - CurrentRewardIdx() - (lastEndsLevel ? 1 : 0);
}

EvolutionRewards PetEvolutionLevel::NotRecivedRewards() const {
    EvolutionRewards reached;
    // With index 1, 50 points and gifts at 20, 40 and 60, only the one at 40 is returned. The
    // result points into the settings and copies no gifts.
    for (const EvolutionRewardSettings& gift : Rewards() | std::views::drop(CurrentRewardIdx())) {
        if (static_cast<float>(gift.RequiredPoints) <= _points) reached.push_back(&gift);
    }
    return reached;
}

void PetEvolutionLevel::CheckRewards() {
    // A gift with nothing in it does not raise the flag, so it cannot hold up an evolution.
    IsReadyToGetReward =
        std::ranges::any_of(NotRecivedRewards(), [](const auto* gift) { return !gift->ExchangeElements.empty(); });
}

void PetEvolutionLevel::RewardReceived() {
    ++_save->CurrentRewardIdx;
    // Checked again before the event, as a second gift may already have been reached and keeps the
    // flag set.
    CheckRewards();
    OnRewardsChanged();
}

Sprite* PetEvolutionLevel::MoodAvatar(int moodLevel) const {
    if (HasIndex(MoodAvatars(), moodLevel)) return MoodAvatars()[moodLevel];
    Console::Warning(
        fmt::format("Mood avatar not found for evolution level {0} and mood level {1}", _level, moodLevel));
    return Avatar();
}

DESCRIBE(PetEvolutionLevel) {
    using L = PetEvolutionLevel;
    // Edits of the level and the points go through the setters, so they are checked or clamped,
    // and raise events, like any other change.
    type.Property("Level", &L::Level, &L::SetLevel)
        .Property("Points", &L::Points, &L::SetPoints)
        .Property("Progress", &L::Progress)
        .Property("MaxLevel", &L::MaxLevel)
        .Property("MinRange", &L::MinRange)
        .Property("MaxRange", &L::MaxRange)
        .Property("IsMaxProgressReached", &L::IsMaxProgressReached)
        .Property("IsReadyToGetReward", &L::IsReadyToGetReward)
        .Property("GiftCount", &L::GiftCount)
        .Property("RewardIcon", &L::RewardIcon)
        .Property("Avatar", &L::Avatar)
        .Property("EvolutionPrice", &L::EvolutionPrice);
}

}  // namespace Fernhollow
