/*
 * Lists the slot types open at a room level and registers the room's settings for reflection.
 */
#include "Core/Customizations/Catalogue/RoomCustomizationSettings.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

std::vector<MultiEnum> RoomCustomizationSettings::SlotTypesOpenAt(int roomLevel) const {
    std::vector<MultiEnum> types;
    for (const auto& slot : SlotSettings) {
        // The unlock level itself counts: a slot with UnlockLevel 3 is open at 3 and closed at 2.
        if (slot->IsOpenAt(roomLevel)) types.push_back(slot->SlotType);
    }
    return types;
}

DESCRIBE(RoomCustomizationSettings) {
    using S = RoomCustomizationSettings;
    type.Field("_id", &S::ID)
        .Field("_viewTemplateRef", &S::ViewTemplateRef)
        .Field("_slotSettings", &S::SlotSettings)
        .Field("_prestige", &S::Prestige);
}

}  // namespace Fernhollow
