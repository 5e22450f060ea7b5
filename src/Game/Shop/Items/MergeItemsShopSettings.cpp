/*
 * Registers the shop's settings and slot rules with reflection under the field names given here.
 */
#include "Game/Shop/Items/MergeItemsShopSettings.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

// CheapestNeeded is no field of its own; data asks for it with a ChainDifficulty of -1.
DESCRIBE(MergeItemSlotSettings) {
    using Rule = MergeItemSlotSettings;
    type.Field("Predefined", &Rule::Predefined)
        .Field("Items", &Rule::Items)
        .Field("ChainDifficulty", &Rule::ChainDifficulty)
        .Field("MaxCount", &Rule::MaxCount);
}

DESCRIBE(MergeItemsShopSettings, "Fernhollow.Game.Shop.MergeItemsShopSettings") {
    using Settings = MergeItemsShopSettings;
    type.Field("UpdateExchanges", &Settings::UpdateExchanges)
        .Field("RefreshInMinutes", &Settings::RefreshInMinutes)
        .Field("Slots", &Settings::Slots);
}

}  // namespace Fernhollow
