#pragma once

#include "Core/Merge/Board/MergeSaveData.h"

namespace Fernhollow {

struct InventorySlotSave {
    bool active = false;
    std::optional<ItemSave> item;
};

/// The bag as it is stored.
class InventorySave final : public SaveObject {
public:
    int buyedCount = 0;
    /// Only a damaged save lacks one.
    std::vector<std::optional<InventorySlotSave>> slots;
};

}  // namespace Fernhollow
