#pragma once

#include <type_traits>
#include <vector>

#include "Engine/Object/Lists.h"
#include "RangeUtils/PointRange.h"

/// Look-ups in a ladder of ranges, and random values inside one.
namespace Fernhollow::RangeExtensions {

/// The index of the first range that holds the points. When none does it is the last index, even for points below
/// every range; -1 for an empty list.
template <class T>
int LevelByPoints(const std::vector<PointRange<T>>& ranges, const std::type_identity_t<T>& points, bool includeMax) {
    for (int i = 0; i < CountOf(ranges); ++i) {
        if (includeMax ? ranges[i].InRange(points) : ranges[i].InRangeExcludeMax(points)) return i;
    }
    return CountOf(ranges) - 1;
}

template <class T>
int LevelByPointsExcludeMax(const std::vector<PointRange<T>>& ranges, const std::type_identity_t<T>& points) {
    return LevelByPoints(ranges, points, false);
}

float Random(const PointRange<float>& range);
/// `MaxPoint` is excluded.
int Random(const PointRange<int>& range);

}  // namespace Fernhollow::RangeExtensions
