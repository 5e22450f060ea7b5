/*
 * Gives the board's windows MultiEnum values that differ only in their second string, since all of
 * them are built from one shared enum name.
 */
#pragma once

#include "Architecture/Patterns/MultiEnum.h"

namespace Fernhollow {

/// The windows that are opened from the board.
struct MergeWindowType : IMultiEnumObject {
    // Goes into every constant below, so changing it changes the identity of all four values.
    static constexpr std::string_view ENUM_NAME = "UIWindowType";

    static inline const MultiEnum MERGE_CHAIN_WINDOW{ENUM_NAME, "MergeChainWindow"};
    static inline const MultiEnum MERGE_CHAIN_SHOP_WINDOW{ENUM_NAME, "MergeChainShopWindow"};
    static inline const MultiEnum MERGE_INVENTORY_WINDOW{ENUM_NAME, "MergeInventoryWindow"};
    static inline const MultiEnum NOT_ENOUGH_ENERGY_WINDOW{ENUM_NAME, "NotEnoughEnergyWindow"};
};

}  // namespace Fernhollow
