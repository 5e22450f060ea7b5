/*
 * Maps a pet's points onto a bar that spans one reward to the next, and gives views a way to wait
 * out input blockers.
 */
#include "Game/Pets/Evolution/GiftProgress.h"

#include "Core/Pets/Model/PetEvolutionLevel.h"
#include "Engine/Async/Wait.h"
#include "Game/Pets/Evolution/AbstractEvolutionProgressBar.h"
#include "Subsystem/UI/UIBlocker.h"

namespace Fernhollow {

bool GiftProgress::Show(AbstractEvolutionProgressBar& bar, const PetEvolutionLevel& level, bool smooth,
                        bool forceInit) {
    const EvolutionRewardSettings* next = level.NextReward();
    const bool rebuilt = std::exchange(_prevReward, next) != next || forceInit;
    // With the last reward at 10 points and the next at 25, the bar gets 15 segments, and 14
    // points give it the value 4.
    if (rebuilt) bar.Init((next ? next->RequiredPoints : level.MaxRange()) - Base(level));
    bar.SetValue(static_cast<int>(level.Points()) - Base(level), smooth);
    return rebuilt;
}

int GiftProgress::Base(const PetEvolutionLevel& level) {
    return level.PrevReward() ? level.PrevReward()->RequiredPoints : level.MinRange();
}

Task<> UntilUnblocked(UIBlocker& blocker) {
    // The pause comes before the first check, so even an unblocked caller waits 10 ms.
    do {
        co_await Milliseconds(10);
    } while (blocker.HasBlockers());
}

}  // namespace Fernhollow
