#pragma once

#include "Core/Bank/Timing/ClockTime.h"
#include "General/Quests/Quest.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

/// The two price ladders of energy, and the time of day at which they begin again.
class BuyEnergySettings final : public ModuleSettings, public ClockTime {
public:
    /// Tried before the ladder; its price is a free ticket.
    Ref<Quest> FreeTicketExchange;
    std::vector<Ref<Quest>> BuyExchanges;
    /// The ladder of the board item that holds energy.
    std::vector<Ref<Quest>> BuyMergeItemExchanges;
};

}  // namespace Fernhollow
