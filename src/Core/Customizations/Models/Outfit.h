#pragma once

#include "Core/Customizations/Catalogue/CustomizationItem.h"

namespace Fernhollow {

/// What a pet or room has on while it is being edited. An item that is tried on covers the equipped one, which comes
/// back only by being set again, so the latest for each slot is all that there is to keep.
class Outfit {
public:
    Outfit(int basePrestige, ItemsBySlot equipped) : _basePrestige(basePrestige), _items(std::move(equipped)) {}

    void Set(const MultiEnum& slotID, CustomizationItem* item) { _items[slotID] = item; }

    int Prestige() const {
        int prestige = _basePrestige;
        for (const auto& [slotID, item] : _items) prestige += item ? item->PrestigePoints : 0;
        return prestige;
    }

private:
    int _basePrestige;
    ItemsBySlot _items;
};

}  // namespace Fernhollow
