#pragma once

#include <algorithm>

#include "Engine/Object/Lists.h"

namespace Fernhollow {

/// The nearest step that the list of prices has.
template <class Ladder>
int StepWithin(const Ladder& ladder, int step) {
    return std::max(std::min(step, CountOf(ladder) - 1), 0);
}

}  // namespace Fernhollow
