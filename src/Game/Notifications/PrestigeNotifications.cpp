/*
 * Answers from the prestige managers when to notify and whether there is cause to, keeping no
 * state of its own.
 */
#include "Game/Notifications/PrestigeNotifications.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/System/Time/Clock.h"
#include "Prestige/PrestigeManager.h"
#include "Prestige/PrestigeRewardsManager.h"

namespace Fernhollow {

// Adds the seconds left to the local clock at the moment of the call, so the result has to be
// worked out anew once the rewards change. Unlike the pet notifications it has no case without a
// time.
std::optional<DateTime> PrestigeRewardsNotification::CalculateTime() const {
    return Clock::LocalNow().AddSeconds(_prestigeRewardsManager.TimeAllRewardsLeft());
}

bool PrestigeRewardsCondition::CheckCondition() const {
    return _prestigeRewardsManager.CanGenerateRewards();
}

bool NotCollectedPrestigePetCondition::CheckCondition() const {
    return !_prestigeManager.GetPetItemsWithNotCollectedPrestige().empty();
}

bool NotCollectedPrestigeRoomCondition::CheckCondition() const {
    return !_prestigeManager.GetRoomItemsWithNotCollectedPrestige().empty();
}

DESCRIBE(PrestigeRewardsNotification) {}
DESCRIBE(PrestigeRewardsCondition) {}
DESCRIBE(NotCollectedPrestigePetCondition) {}
DESCRIBE(NotCollectedPrestigeRoomCondition) {}

}  // namespace Fernhollow
