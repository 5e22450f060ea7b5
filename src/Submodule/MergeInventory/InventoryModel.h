#pragma once

#include "Core/Merge/Items/IStoredItems.h"
#include "Submodule/MergeInventory/InventorySlot.h"

namespace Fernhollow {

/// What the bag holds. Only `InventoryManager` changes it; `OnChanged` is raised after a purchase.
class InventoryModel final : public virtual IModel, public IStoredItems {
public:
    /// The first slot without an item, open or not; null when there is none.
    InventorySlot* GetEmptySlot() const;
    InventorySlot* GetInactiveSlot() const;
    /// Only open slots count.
    int EmptySlotsCount() const;
    std::vector<EntityInstance*> StoredItems() const override;

    void BuySlot() { BuySlotAction(); }
    /// The model is shared, so a view that is done with it must not silence the others.
    void Dispose() override {}

    int buyedCount = 0;
    /// The open ones come first.
    std::vector<Ref<InventorySlot>> slots;

    Event<> BuySlotAction;
};

}  // namespace Fernhollow
