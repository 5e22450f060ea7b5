#pragma once

#include <optional>
#include <string>

#include "Engine/Object/Object.h"
#include "Engine/Object/OrderedMap.h"

namespace Fernhollow {

/// The parameters of an event, in the order in which they are sent. A value may be missing.
using AnalyticParams = OrderedMap<std::string, std::optional<std::string>>;

}  // namespace Fernhollow
