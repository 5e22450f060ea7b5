#pragma once

#include "Architecture/Patterns/MultiEnum.h"

namespace Fernhollow {

/// What a free ticket can be good for. Other modules add their own by deriving from this.
struct FreeTicketType : IMultiEnumObject {
    static constexpr std::string_view ENUM_NAME = "FreeTicketType";

    static inline const MultiEnum BuyEnergy{ENUM_NAME, "BuyEnergy"};
    static inline const MultiEnum SkipSpawnerTimer{ENUM_NAME, "SkipSpawnerTimer"};
    static inline const MultiEnum SkipChestTimer{ENUM_NAME, "SkipChestTimer"};
    static inline const MultiEnum SkipBubbleTimer{ENUM_NAME, "SkipBubbleTimer"};
};

}  // namespace Fernhollow
