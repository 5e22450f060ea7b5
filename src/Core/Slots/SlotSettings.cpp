/*
 * Looks up room designs by ID, and a room's additional settings by class. Both maps are left out
 * of the descriptions below and are built from the described lists in `WhenLoaded`, so lookups
 * find nothing before that.
 */
#include "Core/Slots/SlotSettings.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"
#include "General/Quests/Quest.h"

namespace Fernhollow {

void SlotSettings::RefreshSettingsByType() {
    // Cleared first, so that a repeated call drops settings no longer in the list.
    AdditionalSettingsByType.clear();
    // The key is the object's own class, so asking for a base class finds nothing.
    for (const auto& settings : AdditionalSettings) AdditionalSettingsByType[&settings->GetType()] = settings;
}

SlotSettings* SlotsSettings::GetSettingsByID(const std::string& slotID) const {
    SlotSettings* settings = AllSlotsSettingsByID.ValueOr(slotID);
    if (!settings) Log::Error("Cant find settings for slot id: " + slotID);
    return settings;
}

void SlotsSettings::WhenLoaded() {
    // `StartSlots` is not indexed: a start room missing from `AllSlotsSettings` cannot be found by
    // its ID.
    for (const auto& slot : AllSlotsSettings) AllSlotsSettingsByID.Add(slot->ID, slot);
}

DESCRIBE(LevelUpAdditionalSettings) {
    type.Field("LevelUpExchanges", &LevelUpAdditionalSettings::LevelUpExchanges);
}

DESCRIBE(SlotLevelSettings) {
    type.Field("ViewTemplateRef", &SlotLevelSettings::ViewTemplateRef)
        .Field("Coefficients", &SlotLevelSettings::Coefficients);
}

DESCRIBE(SlotSettings) {
    using S = SlotSettings;
    type.Field("Name", &S::Name)
        .Field("Unlocked", &S::Unlocked)
        .Field("Hidden", &S::Hidden)
        .Field("MaxLevel", &S::MaxLevel)
        .Field("LevelSettings", &S::LevelSettings)
        .Field("AdditionalSettings", &S::AdditionalSettings);
}

DESCRIBE(SlotsSettings, "Fernhollow.Core.Slots.SlotsSettings") {
    type.Field("StartSlots", &SlotsSettings::StartSlots).Field("AllSlotsSettings", &SlotsSettings::AllSlotsSettings);
}

}  // namespace Fernhollow
