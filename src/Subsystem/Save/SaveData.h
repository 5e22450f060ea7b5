#pragma once

#include <optional>
#include <string>

#include "Engine/Object/OrderedMap.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

/// What the store knows about its records, by their short type names. All but `Data` is the "Metadata" file.
struct SaveData {
    OrderedMap<std::string, Ref<SaveObject>> Data;
    OrderedMap<std::string, int> Versions;
    std::optional<std::string> ApplicationVersion;
};

}  // namespace Fernhollow
