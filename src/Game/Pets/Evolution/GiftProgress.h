#pragma once

#include "Engine/Async/Task.h"

namespace Fernhollow {

class AbstractEvolutionProgressBar;
class PetEvolutionLevel;
class UIBlocker;

struct EvolutionRewardSettings;

/// Keeps a bar on the stretch between a pet's last gift and its next, or the end of its level.
class GiftProgress {
public:
    /// True when it had to build the bar anew, which it does for another gift or when forced.
    bool Show(AbstractEvolutionProgressBar& bar, const PetEvolutionLevel& level, bool smooth, bool forceInit);

    /// The points at which the stretch begins.
    static int Base(const PetEvolutionLevel& level);

private:
    const EvolutionRewardSettings* _prevReward = nullptr;
};

/// Lets a view hold back a collected gift until nothing shuts out input any more.
Task<> UntilUnblocked(UIBlocker& blocker);

}  // namespace Fernhollow
