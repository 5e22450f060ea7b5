/*
 * Describes the settings of the bag, from its size and slot prices to the bank page for a player
 * who cannot pay.
 */
#include "Submodule/MergeInventory/InventorySettings.h"

#include "Core/Bank/Catalogue/BankModel.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(InventorySettings, "Fernhollow.Submodule.MergeInventory.InventorySettings") {
    using Self = InventorySettings;
    type.Field("bankSupplyCategory", &Self::bankSupplyCategory)
        .Field("bagItemID", &Self::bagItemID)
        .Field("inventoryFullTerm", &Self::inventoryFullTerm)
        .Field("textColor", &Self::textColor)
        .Field("cellsDefCount", &Self::cellsDefCount)
        .Field("cellsMaxCount", &Self::cellsMaxCount)
        .Field("prices", &Self::prices);
}

}  // namespace Fernhollow
