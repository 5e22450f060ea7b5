/*
 * Walks a building through its levels and the steps within each, keeping the position in a save
 * record that it shares with the save data, so an advance is written straight into that record.
 * The constructor first brings the position into the range of the settings, which the lookups by
 * index rely on afterwards. On the last level nothing is left to pay, and the getters answer with
 * an empty quest or null.
 */
#include "Game/Buildings/Building.h"

#include <algorithm>

#include <fmt/format.h>

#include "Architecture/Logger/Log.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

namespace {

int NearestIndex(int index, int count) {
    return std::clamp(index, 0, std::max(count - 1, 0));
}

}  // namespace

Building::Building(BuildingSettings& settings, BuildingSave& save) : _settings(settings), _save(save) {
    const std::pair saved(save.Level, save.UpgradeIdx);
    // The level is settled first, because UpgradeCount() reads the steps of the current level.
    // With 4 levels a saved 7 becomes 3, and a negative level becomes 0.
    save.Level = NearestIndex(save.Level, MaxLevel());
    save.UpgradeIdx = NearestIndex(save.UpgradeIdx, UpgradeCount());
    if (saved != std::pair(Level(), UpgradeIdx())) {
        Log::Warning("Building {0} has no step {1} on level {2}", ID(), saved.second, saved.first);
    }
}

std::string Building::NameWithLevel() const {
    return fmt::format("{0}({1}/{2})", Name(), Level(), MaxLevel() - 1);
}

Quest& Building::CurrentQuest() const {
    return IsMaxLevel() ? *_nullQuest : *LevelSettings().Upgrade.at(UpgradeIdx());
}

MergeItemQuestElement* Building::CurrentMergeItemReward() const {
    if (IsMaxLevel()) return nullptr;
    for (int step = UpgradeIdx(); step < UpgradeCount(); ++step) {
        for (QuestElement* reward : LevelSettings().Upgrade[step]->rewards) {
            if (auto* item = Cast<MergeItemQuestElement>(reward)) return item;
        }
    }
    return nullptr;
}

void Building::Upgrade() {
    // With 3 steps, index 1 becomes 2 and the level stays; index 2 becomes 3, which moves on to
    // the next level at step 0.
    if (IsMaxLevel() || ++_save->UpgradeIdx < UpgradeCount()) return;
    ++_save->Level;
    _save->UpgradeIdx = 0;
}

DESCRIBE(BuildingSave) {
    type.Field("ID", &BuildingSave::ID)
        .Field("Level", &BuildingSave::Level)
        .Field("UpgradeIdx", &BuildingSave::UpgradeIdx);
}

}  // namespace Fernhollow
