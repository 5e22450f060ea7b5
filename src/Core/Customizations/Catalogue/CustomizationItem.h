#pragma once

#include "Core/Customizations/Catalogue/ItemSettings.h"
#include "Engine/Object/OrderedMap.h"

namespace Fernhollow {

/// One copy of an item that the player owns. Two copies of the same item are two objects.
class CustomizationItem final : public virtual Object {
public:
    CustomizationItem(ItemSettings& item, MultiEnum itemType)
        : ID(item.ID), ItemType(std::move(itemType)), Icon(item.Icon), PrestigePoints(item.Prestige), Item(item) {}

    const std::string ID;
    /// The type of the slot that it fits.
    const MultiEnum ItemType;
    const Ref<Sprite> Icon;
    const int PrestigePoints;
    const Ref<ItemSettings> Item;
};

using CustomizationItems = std::vector<Ref<CustomizationItem>>;
/// By slot type. An entry may be empty.
using ItemsBySlot = OrderedMap<MultiEnum, Ref<CustomizationItem>>;

/// The item's settings as a T; null for no item, or one of the other kind.
template <class T>
T* SettingsOf(const CustomizationItem* item) {
    return item ? Cast<T>(item->Item) : nullptr;
}

}  // namespace Fernhollow
