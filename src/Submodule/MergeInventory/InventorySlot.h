#pragma once

#include "Architecture/Patterns/BaseModel.h"

namespace Fernhollow {

class EntityInstance;

/// One place in the bag.
class InventorySlot final : public BaseModel {
public:
    void ClickOnSlot() { ClickOnSlotAction(*this); }
    /// Announces no change.
    void ActivateSlot() { isActive = true; }

    Ref<EntityInstance> item;
    int index = 0;
    /// Open from the start, or bought. It never closes again.
    bool isActive = false;

    Event<InventorySlot&> ClickOnSlotAction;
};

}  // namespace Fernhollow
