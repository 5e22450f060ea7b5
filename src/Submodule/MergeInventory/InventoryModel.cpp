/*
 * Answers questions about the bag's slots and exposes them to the bound views. The searches go
 * from the front and return null when nothing fits. They only read; a purchase is passed on
 * through `BuySlotAction`.
 */
#include "Submodule/MergeInventory/InventoryModel.h"

#include <algorithm>

#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityInstance.h"

namespace Fernhollow {

InventorySlot* InventoryModel::GetEmptySlot() const {
    const auto found = std::ranges::find_if(slots, [](const auto& slot) { return !slot->item; });
    return found == slots.end() ? nullptr : found->Get();
}

// Null means that the bag can grow no further; both the purchase and the window's offer depend on
// this.
InventorySlot* InventoryModel::GetInactiveSlot() const {
    const auto found = std::ranges::find_if(slots, [](const auto& slot) { return !slot->isActive; });
    return found == slots.end() ? nullptr : found->Get();
}

int InventoryModel::EmptySlotsCount() const {
    return static_cast<int>(
        std::ranges::count_if(slots, [](const auto& slot) { return slot->isActive && !slot->item; }));
}

std::vector<EntityInstance*> InventoryModel::StoredItems() const {
    // Empty slots are skipped, so the result holds no null and its positions are not slot indices.
    std::vector<EntityInstance*> items;
    for (const auto& slot : slots) {
        if (slot->item) items.push_back(slot->item);
    }
    return items;
}

DESCRIBE(InventoryModel) {
    // Views can read the count and the slots, and can ask for a purchase through `BuySlot`.
    type.Property("buyedCount", &InventoryModel::buyedCount)
        .Property("slots", &InventoryModel::slots)
        .Property("EmptySlotsCount", &InventoryModel::EmptySlotsCount)
        .Method("BuySlot", &InventoryModel::BuySlot);
}

}  // namespace Fernhollow
