#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// The stretch between two points. Content writes `[2, 5]`; ranges of `int` and `float` are described already.
template <class T>
struct PointRange {
    T MinPoint{};
    T MaxPoint{};

    bool InRange(const T& value) const { return MinPoint <= value && value <= MaxPoint; }
    bool InRangeExcludeMax(const T& value) const { return MinPoint <= value && value < MaxPoint; }
    bool InRangeExcludeMin(const T& value) const { return MinPoint < value && value <= MaxPoint; }
};

}  // namespace Fernhollow
