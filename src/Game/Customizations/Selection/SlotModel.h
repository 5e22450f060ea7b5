#pragma once

#include "Core/Customizations/Catalogue/CustomizationItem.h"
#include "Engine/Render/Sprite.h"
#include "Game/Customizations/IPoolableView.h"

namespace Fernhollow {

/// One cell of the item list: an owned copy, or with no item the cell that takes off what is worn.
struct SlotModel final : IPoolableModel {
    bool UnequipSlot() const { return !Item; }
    bool Equipped() const { return !PetOrRoomID.empty(); }
    int PrestigePoints() const { return Item ? Item->PrestigePoints : 0; }
    Sprite* Icon() const { return Item ? Item->Icon.Get() : nullptr; }

    MultiEnum SlotType;
    Ref<CustomizationItem> Item;
    Ref<Sprite> Border;
    /// Who wears it.
    std::string PetOrRoomID;
    bool Selected = false;
    Event<SlotModel&> Clicked;
};

struct SlotSelectionModel {
    std::vector<Ref<SlotModel>> Slots;
};

}  // namespace Fernhollow
