#pragma once

#include "Architecture/IDUtils/IDBinding.h"
#include "Core/Customizations/Catalogue/SlotCustomizationSettings.h"
#include "Engine/Object/Asset.h"

namespace Fernhollow {

/// How one room can be decorated.
class RoomCustomizationSettings final : public Asset, public IIDKeepersHolder {
public:
    IDBinding ID;
    ReferencedAsset<SceneObject> ViewTemplateRef;
    std::vector<Ref<RoomSlotCustomizationSettings>> SlotSettings;
    /// What the bare room is worth.
    int Prestige = 0;

    std::vector<RoomItem> Items() const { return EntriesOf<RoomItem>(SlotSettings); }
    std::vector<IIDKeeper*> IDKeepers() const override { return KeepersOf(Items()); }
    /// The slots that a room of this level can use.
    std::vector<MultiEnum> SlotTypesOpenAt(int roomLevel) const;
};

}  // namespace Fernhollow
