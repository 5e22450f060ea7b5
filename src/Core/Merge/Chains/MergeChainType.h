/*
 * Lists the kinds of chain as `MultiEnum` constants under one enum name. A chain whose settings
 * name no kind counts as `DEFAULT`.
 */
#pragma once

#include "Architecture/Patterns/MultiEnum.h"

namespace Fernhollow {

/// What kind of items a chain holds.
struct MergeChainType : IMultiEnumObject {
    static constexpr std::string_view ENUM_NAME = "MergeChainType";

    // `inline` makes each constant a single object for the whole program.
    static inline const MultiEnum DEFAULT{ENUM_NAME, "Default"};
    static inline const MultiEnum GENERATOR{ENUM_NAME, "Generator"};
    static inline const MultiEnum CONTAINER{ENUM_NAME, "Container"};
    static inline const MultiEnum BOOSTER{ENUM_NAME, "Booster"};
    static inline const MultiEnum RESOURCE{ENUM_NAME, "Resource"};
};

}  // namespace Fernhollow
