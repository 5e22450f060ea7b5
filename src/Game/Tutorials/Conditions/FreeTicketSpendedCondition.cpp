/*
 * Passes once the manager reports more than zero spent tickets of the configured type. The number
 * is read afresh on each check, and nothing is remembered here.
 */
#include "Game/Tutorials/Conditions/FreeTicketSpendedCondition.h"

#include "Engine/Reflection/Describe.h"
#include "General/FreeTickets/FreeTicketsManager.h"

namespace Fernhollow {

bool FreeTicketSpendedCondition::Check() const {
    const auto settings = GetSettings<FreeTicketSpendedConditionSettings>();
    return _tickets.GetSpendedTicket(settings->FreeTicketType) > 0;
}

DESCRIBE(FreeTicketSpendedCondition) {}
DESCRIBE(FreeTicketSpendedConditionSettings) {
    type.Field("FreeTicketType", &FreeTicketSpendedConditionSettings::FreeTicketType);
}

}  // namespace Fernhollow
