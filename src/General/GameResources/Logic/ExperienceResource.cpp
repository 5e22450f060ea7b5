/*
 * Keeps the experience earned towards the next level and trades it for levels. A balance write in
 * the base class reaches `InvokeResourceChanged`, which buys levels for as long as the balance
 * covers the current step and only then tells listeners. Loading suppresses that path and restores
 * balance and level separately. The step table has to be filled, by content or by conversion,
 * before a level is loaded or gained, since its size is also the highest level.
 */
#include "General/GameResources/Logic/ExperienceResource.h"

#include <cmath>

#include "Architecture/Logger/Log.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow {

float ExperienceResource::levelProgress() const {
    // This test also keeps `at` below in range, because a level at or past the table's size has no
    // step to read.
    if (IsReachedMaxLevel()) return 1;
    return static_cast<float>(_amount) / static_cast<float>(progressionSteps.at(level));
}

bool ExperienceResource::CanLevelUp() const {
    if (IsReachedMaxLevel() || _amount < progressionSteps.at(level)) return false;
    Log::Info("Can Level Up. Текущий уровень: {0}. кол-во опыта: {1}", level, _amount);
    return true;
}

void ExperienceResource::LevelUp() {
    if (!CanLevelUp()) return;
    // The balance is written directly, not through `SetAmount`, which would notify and re-enter
    // the loop in `InvokeResourceChanged`. Listeners of `OnLevelUp` see the new level and the
    // reduced balance.
    _amount -= progressionSteps[level];
    ++level;
    OnLevelUp();
}

void ExperienceResource::ConvertToSimpleProgression(int steps) {
    if (progressionType == ExperienceResourceType::Simple) return;
    const bool isArithmetic = progressionType == ExperienceResourceType::Arifmetic;
    progressionSteps.clear();
    for (int i = 0; i < steps; ++i) {
        const auto index = static_cast<float>(i);
        // Start 100 and step 50 over 4 steps give 100, 150, 200, 250 as arithmetic; start 100 and
        // step 2 give 100, 200, 400, 800 as geometric. Entry 0 is never charged, so leaving level
        // 1 costs 150 or 200.
        progressionSteps.push_back(FloorToInt(isArithmetic ? start + step * index : start * std::pow(step, index)));
    }
    progressionType = ExperienceResourceType::Simple;
}

Ref<ResourceSave> ExperienceResource::SaveTo() const {
    const auto save = New<Save>();
    save->experience = _amount;
    save->level = level;
    return save;
}

void ExperienceResource::LoadFrom(const ResourceSave* save) {
    // `SetAmount` uses up this skip even when the balance stays the same, so it cannot leak into a
    // later write.
    ++_countSkipChangeAmount;
    SetAmount(save ? SavedBalance(*save) : 0);
    const Save* own = save ? save->As<Save>() : nullptr;
    level = own ? LevelInRange(own->level) : 1;
}

int ExperienceResource::LevelInRange(int savedLevel) const {
    // With 5 entries a saved 9 becomes 5 and a saved 0 becomes 1. The inner `max` keeps the bounds
    // valid for an empty table, where the result is 1.
    const int inRange = std::clamp(savedLevel, 1, std::max(1, CountOf(progressionSteps)));
    if (inRange != savedLevel) Log::Warning("The saved level is {0}; it is read as {1}", savedLevel, inRange);
    return inRange;
}

void ExperienceResource::InvokeResourceChanged() {
    while (CanLevelUp()) LevelUp();
    OnResourceChanged();
}

DESCRIBE(ExperienceResourceType) {
    using enum ExperienceResourceType;
    type.Value("Simple", Simple).Value("Arifmetic", Arifmetic).Value("Geometric", Geometric);
}

DESCRIBE(ExperienceResource::Save, "Fernhollow.General.GameResources.ExperienceResource+Save") {
    type.Field("experience", &ExperienceResource::Save::experience).Field("level", &ExperienceResource::Save::level);
}

DESCRIBE(ExperienceResource) {
    type.Field("progressionType", &ExperienceResource::progressionType)
        .Field("progressionSteps", &ExperienceResource::progressionSteps)
        .Field("start", &ExperienceResource::start)
        .Field("step", &ExperienceResource::step)
        .Property("level", &ExperienceResource::level)
        .Property("levelProgress", &ExperienceResource::levelProgress)
        .Property("IsReachedMaxLevel", &ExperienceResource::IsReachedMaxLevel);
}

}  // namespace Fernhollow
