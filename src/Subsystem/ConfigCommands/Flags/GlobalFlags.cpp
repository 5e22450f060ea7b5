/*
 * Builds the list of choices at the first request and returns the same list afterwards.
 */
#include "Subsystem/ConfigCommands/Flags/GlobalFlags.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

const std::vector<GlobalFlags::Choice>& GlobalFlags::GetFlagsList() {
    // The blank choice keeps a built list from being empty, so empty means not built yet.
    if (!_choices.empty()) return _choices;
    _choices.emplace_back();
    for (const std::string& flag : flags) _choices.push_back({flag, flag});
    return _choices;
}

DESCRIBE(GlobalFlags) {
    type.Field("flags", &GlobalFlags::flags);
}

}  // namespace Fernhollow
