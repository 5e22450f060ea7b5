/*
 * Registers the board item entries for reflection and reads an item's prestige points from its
 * PrestigeItemSettings.
 */
#include "Core/Customizations/Catalogue/BoardItemMarks.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityModel.h"

namespace Fernhollow {

int PrestigeHelper::GetPrestigePoints(const EntityModel& item) {
    // An entry whose points are 0 also gives 0, but without the error, so the log tells a missing
    // entry from a worthless item.
    if (const auto* settings = item.GetSettings<PrestigeItemSettings>()) return settings->PrestigePoints;
    Log::Error("settings is null, item: " + item.ID);
    return 0;
}

DESCRIBE(EmptyItemBehaviour) {}
DESCRIBE(PetCustomizationItemSettings) {}

DESCRIBE(PrestigeItemSettings) {
    type.Field("PrestigePoints", &PrestigeItemSettings::PrestigePoints);
}

DESCRIBE(RoomCustomizationItemSettings) {
    using S = RoomCustomizationItemSettings;
    type.Field("SlotType", &S::SlotType).Field("ViewTemplateRef", &S::ViewTemplateRef);
}

}  // namespace Fernhollow
