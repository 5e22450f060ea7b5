#pragma once

#include <vector>

#include "Engine/Object/Object.h"

namespace Fernhollow {

struct EvolutionRewardSettings;

/// What the pets tell the rest of the game.
class IPetMediator : public virtual Object {
public:
    virtual void PetReadyToEvolute() = 0;
    virtual void PetEvolutionLevelChanged() = 0;
    virtual void GivePetEvolutionRewards(const std::vector<const EvolutionRewardSettings*>& rewards) = 0;
};

}  // namespace Fernhollow
