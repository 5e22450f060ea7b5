#pragma once

#include <vector>

#include "Core/Bank/Timing/ClockTime.h"
#include "General/Entities/EntityModel.h"
#include "General/Entities/EntityModelWeighted.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

/// How one slot of the items shop is filled.
struct MergeItemSlotSettings {
    static constexpr int CheapestNeeded = -1;

    /// Sells one of `Items`, whatever the orders need.
    bool Predefined = false;
    std::vector<EntityModelWeighted> Items;
    /// Sells from the chains of this `ItemShopWeight`; `CheapestNeeded` goes before everything else.
    int ChainDifficulty = 0;
    int MaxCount = 0;
};

/// The items shop. Its clock time is when the price of a refresh falls back.
class MergeItemsShopSettings final : public ModuleSettings, public ClockTime {
public:
    /// The price of the day's first, second... refresh.
    std::vector<Ref<ResourceQuestElement>> UpdateExchanges;
    int RefreshInMinutes = 0;
    /// The third gives way to a needed item that the player has no generator for.
    std::vector<MergeItemSlotSettings> Slots;
};

}  // namespace Fernhollow
