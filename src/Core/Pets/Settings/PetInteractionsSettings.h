#pragma once

#include <vector>

#include "Core/Pets/Settings/PetStates.h"
#include "Engine/Object/Asset.h"
#include "Engine/Object/OrderedMap.h"
#include "General/Quests/QuestElement.h"

namespace Fernhollow {

/// What touching a pet pays while it is in one state, by its mood.
struct InteractionReward {
    PetStates State = PetStates::Begin;
    OrderedMap<int, QuestElements> RewardsByDemandLevel;
};

struct PetSleepSettings {
    /// The seconds that a pet must be left alone.
    float FallSpeepInactiveTime = 0;
    /// A pet in a lower mood stays awake.
    int MinDemandsLevelForSleep = 0;
};

/// How a pet answers to being touched, and to being left alone.
class PetInteractionsSettings final : public Asset {
public:
    static constexpr float DefaultHoldTime = 1.7f;
    static constexpr float DefaultDragDistance = 100;

    /// The reactions, one of which is picked at random.
    std::vector<PetStates> States;
    int MinDemandLevel = 0;
    float HoldTime = DefaultHoldTime;
    /// In screen pixels.
    float DragDistance = DefaultDragDistance;
    OrderedMap<int, std::vector<InteractionReward>> RewardsByPetLevel;
    /// The seconds before each magical spell in turn; the last repeats.
    std::vector<int> MagicStateTimers;
    Fernhollow::PetSleepSettings PetSleepSettings;

    /// Null when the tables have nothing for this case.
    const QuestElements* FindRewards(int petLevel, PetStates state, int demandLevel) const;
};

}  // namespace Fernhollow
