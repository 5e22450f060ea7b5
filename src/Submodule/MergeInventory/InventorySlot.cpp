/*
 * Exposes a slot's item, index and open state to bound views, and a click that hands the slot
 * itself to `InventoryManager`.
 */
#include "Submodule/MergeInventory/InventorySlot.h"

#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityInstance.h"

namespace Fernhollow {

DESCRIBE(InventorySlot) {
    type.Property("item", &InventorySlot::item)
        .Property("index", &InventorySlot::index)
        .Property("isActive", &InventorySlot::isActive)
        .Method("ClickOnSlot", &InventorySlot::ClickOnSlot);
}

}  // namespace Fernhollow
