#pragma once

#include "Submodule/MergeInventory/InventoryManager.h"

namespace Fernhollow {

/// The game's bag, which takes a free ticket for a slot before it asks for currency.
class BrambleMergeInventoryManager final : public InventoryManager {
public:
    using InventoryManager::InventoryManager;

    Ref<QuestElement> BuySlotPrice() const override;
};

}  // namespace Fernhollow
