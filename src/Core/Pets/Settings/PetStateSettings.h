#pragma once

#include <vector>

#include "Core/AnimationStateMachine/IStateAction.h"
#include "Core/Pets/Settings/PetStates.h"
#include "Engine/Object/Asset.h"
#include "Engine/Object/OrderedMap.h"
#include "RangeUtils/PointRange.h"

namespace Fernhollow {

/// How each state of a pet is animated at one evolution level.
class PetAnimationStateSettings final : public Asset {
public:
    OrderedMap<PetStates, Ref<IStateAction>> States;
};

struct StateByDemandLevel {
    PetStates State = PetStates::Begin;
    /// The maximum is excluded.
    PointRange<int> DemadLevel;
};

/// How a pet idles in each mood. The first entry that fits wins.
class PetDemandStateTriggerSettings final : public Asset {
public:
    std::vector<StateByDemandLevel> States;
};

}  // namespace Fernhollow
