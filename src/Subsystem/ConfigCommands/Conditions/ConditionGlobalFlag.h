#pragma once

#include <string>

#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

namespace Fernhollow {

class GlobalFlagsManager;

/// True when a global flag is set or, inverted, when it is not.
class ConditionGlobalFlag final : public ConditionBehaviour {
public:
    explicit ConditionGlobalFlag(GlobalFlagsManager& flags) : _flags(flags) {}

    bool Check() const override;

private:
    GlobalFlagsManager& _flags;
};

class ConditionGlobalFlagSettings final : public ConditionSettingsFor<ConditionGlobalFlag> {
public:
    std::string Flag;
    bool Inverse = false;
};

}  // namespace Fernhollow
