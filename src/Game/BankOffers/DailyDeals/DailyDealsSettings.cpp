/*
 * Finds slots by ID and names the fields through which the deals' settings are described.
 * `DailyDealsManager` uses the lookup to get from a sold-out offer to the slot that replaces it.
 */
#include "Game/BankOffers/DailyDeals/DailyDealsSettings.h"

#include <algorithm>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

// Searches in list order, so the first of two equal IDs wins. Null means no match, and callers
// have to check for it.
const DailyDealsSlotSettings* DailyDealsSettings::FindSlot(const std::string& id) const {
    const auto found = std::ranges::find_if(Slots, [&](const auto& slot) { return slot->ID == id; });
    return found == Slots.end() ? nullptr : found->Get();
}

DESCRIBE(DailyDealsOfferSettings) {
    using Offer = DailyDealsOfferSettings;
    // The last entry is named "Weight" but binds the lower-case field, since `Weight` itself is a
    // method.
    type.Field("ItemType", &Offer::ItemType)
        .Field("LevelOrUsefulness", &Offer::LevelOrUsefulness)
        .Field("Count", &Offer::Count)
        .Field("Price", &Offer::Price)
        .Field("Key", &Offer::Key)
        .Field("Weight", &Offer::weight);
}

DESCRIBE(DailyDealsSlotSettings) {
    using Slot = DailyDealsSlotSettings;
    type.Field("Offers", &Slot::Offers)
        .Field("NextSlot", &Slot::NextSlot)
        .Field("Priority", &Slot::Priority)
        .Field("ViewIndex", &Slot::ViewIndex);
}

DESCRIBE(DailyDealsSettings, "Fernhollow.Game.BankOffers.DailyDealsSettings") {
    using Settings = DailyDealsSettings;
    type.Field("ResetAllOffersTime", &Settings::ResetAllOffersTime)
        .Field("ResetAllOffersPrice", &Settings::ResetAllOffersPrice)
        .Field("SlotUpdateTime", &Settings::SlotUpdateTime)
        .Field("MaxDemandItemsWithSameChain", &Settings::MaxDemandItemsWithSameChain)
        .Field("Slots", &Settings::Slots);
}

}  // namespace Fernhollow
