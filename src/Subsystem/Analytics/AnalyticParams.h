#pragma once

#include <optional>
#include <string>

#include "Engine/Object/BlockPool.h"
#include "Engine/Object/Object.h"
#include "Engine/Object/OrderedMap.h"

namespace Fernhollow {

/// The parameters of an event, in the order in which they are sent. A value may be missing. Its entries are pooled,
/// since every report fills one afresh.
using AnalyticParams =
    OrderedMap<std::string, std::optional<std::string>, std::hash<std::string>, std::equal_to<std::string>,
               PoolAllocator<std::pair<const std::string, std::optional<std::string>>>>;

}  // namespace Fernhollow
