/*
 * Describes the energy settings by name: the free exchange and the two ladders. The inherited
 * clock time is not listed here.
 */
#include "Game/Shop/Energy/BuyEnergySettings.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(BuyEnergySettings, "Fernhollow.Game.Shop.BuyEnergySettings") {
    type.Field("FreeTicketExchange", &BuyEnergySettings::FreeTicketExchange)
        .Field("BuyExchanges", &BuyEnergySettings::BuyExchanges)
        .Field("BuyMergeItemExchanges", &BuyEnergySettings::BuyMergeItemExchanges);
}

}  // namespace Fernhollow
