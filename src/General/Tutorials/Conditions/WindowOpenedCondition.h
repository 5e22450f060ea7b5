#pragma once

#include "Architecture/Patterns/MultiEnum.h"
#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

namespace Fernhollow {

/// Names a window, but is never true, and no settings make it.
class WindowOpenedCondition final : public ConditionBehaviour {
public:
    MultiEnum type;
};

}  // namespace Fernhollow
