#pragma once

#include "Architecture/Patterns/MultiEnum.h"

namespace Fernhollow {

/// The moments at which a tutorial chain can start.
struct TutorialTriggerType : IMultiEnumObject {
    static constexpr std::string_view ENUM_NAME = "TutorialTriggerType";
    /// A chain that lists this one takes every trigger.
    static inline const MultiEnum Any{ENUM_NAME, "Any"};
    static inline const MultiEnum TutorialChainFinished{ENUM_NAME, "TutorialChainFinished"};
};

}  // namespace Fernhollow
