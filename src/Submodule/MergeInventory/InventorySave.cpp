/*
 * Names the fields through which the bag's record is described: the purchase count, and for each
 * slot its open state and optional item.
 */
#include "Submodule/MergeInventory/InventorySave.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(InventorySlotSave) {
    type.Field("active", &InventorySlotSave::active).Field("item", &InventorySlotSave::item);
}

DESCRIBE(InventorySave, "Fernhollow.Submodule.MergeInventory.InventorySave") {
    type.Field("buyedCount", &InventorySave::buyedCount).Field("slots", &InventorySave::slots);
}

}  // namespace Fernhollow
