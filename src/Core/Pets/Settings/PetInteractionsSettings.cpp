/*
 * Finds what touching a pet pays, and describes the interaction settings to reflection. The search
 * narrows in three steps, by pet level, then state, then demand level, and a miss at any of them
 * gives null.
 */
#include "Core/Pets/Settings/PetInteractionsSettings.h"

#include <algorithm>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

const QuestElements* PetInteractionsSettings::FindRewards(int petLevel, PetStates state, int demandLevel) const {
    const auto* rewards = RewardsByPetLevel.Find(petLevel);
    if (!rewards) return nullptr;
    // The entries are a plain list, so if a state is listed twice the first one counts, even when
    // only the second has the demand level.
    const auto found = std::ranges::find(*rewards, state, &InteractionReward::State);
    return found == rewards->end() ? nullptr : found->RewardsByDemandLevel.Find(demandLevel);
}

DESCRIBE(InteractionReward) {
    // Reflection knows these fields by the quoted names, underscore included, not by the members'
    // names.
    type.Field("_state", &InteractionReward::State)
        .Field("_rewardsByDemandLevel", &InteractionReward::RewardsByDemandLevel);
}

DESCRIBE(PetSleepSettings) {
    type.Field("_fallSpeepInactiveTime", &PetSleepSettings::FallSpeepInactiveTime)
        .Field("_minDemandsLevelForSleep", &PetSleepSettings::MinDemandsLevelForSleep);
}

DESCRIBE(PetInteractionsSettings) {
    using S = PetInteractionsSettings;
    type.Field("States", &S::States)
        .Field("MinDemandLevel", &S::MinDemandLevel)
        .Field("HoldTime", &S::HoldTime)
        .Field("DragDistance", &S::DragDistance)
        .Field("RewardsByPetLevel", &S::RewardsByPetLevel)
        .Field("MagicStateTimers", &S::MagicStateTimers)
        .Field("PetSleepSettings", &S::PetSleepSettings);
}

}  // namespace Fernhollow
