/*
 * Asks the flags manager at each check, so a flag changed in between is seen.
 */
#include "Subsystem/ConfigCommands/Conditions/ConditionGlobalFlag.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/ConfigCommands/Flags/GlobalFlagsManager.h"

namespace Fernhollow {

bool ConditionGlobalFlag::Check() const {
    const auto settings = GetSettings<ConditionGlobalFlagSettings>();
    // Inequality of two bools does the inverting: a set flag with Inverse gives false, an unset
    // one true.
    return _flags[settings->Flag] != settings->Inverse;
}

DESCRIBE(ConditionGlobalFlag) {}
DESCRIBE(ConditionGlobalFlagSettings) {
    type.Field("Flag", &ConditionGlobalFlagSettings::Flag).Field("Inverse", &ConditionGlobalFlagSettings::Inverse);
}

}  // namespace Fernhollow
