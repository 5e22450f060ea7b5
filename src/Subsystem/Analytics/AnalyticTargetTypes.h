#pragma once

#include <vector>

#include "Architecture/Patterns/MultiEnum.h"

namespace Fernhollow {

/// Names the providers that a report is meant for.
struct AnalyticTargetTypes : IMultiEnumObject {
    static constexpr std::string_view ENUM_NAME = "AnalyticTarget";
    /// No provider answers to this one.
    static inline const MultiEnum AppsFlyer{ENUM_NAME, "AppsFlyer"};
    static inline const MultiEnum Debug{ENUM_NAME, "Debug"};
    static inline const MultiEnum All{ENUM_NAME, "All"};
};

using AnalyticTargets = std::vector<MultiEnum>;

}  // namespace Fernhollow
