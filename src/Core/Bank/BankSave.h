#pragma once

#include <optional>
#include <string>

#include "Engine/Object/OrderedMap.h"
#include "Subsystem/Save/SaveObject.h"
#include "Subsystem/Timers/TimerSave.h"

namespace Fernhollow {

struct BankItemSave {
    /// The item's `step`.
    int count = 0;
};

struct BankGroupSave {
    std::optional<TimerSave> timer;
    OrderedMap<std::string, BankItemSave> items;
};

/// The stock and the refill timers of the bank, by the groups' asset names.
class BankSave final : public SaveObject {
public:
    OrderedMap<std::string, BankGroupSave> groups;
};

}  // namespace Fernhollow
