/*
 * Registers by name the fields of the initial grants, so that reflection can reach the list and,
 * within it, each entry's type and amount.
 */
#include "General/FreeTickets/FreeTicketsSettings.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(FreeTicketSettings) {
    type.Field("Type", &FreeTicketSettings::Type).Field("Amount", &FreeTicketSettings::Amount);
}

DESCRIBE(FreeTicketsSettings, "Fernhollow.General.FreeTickets.FreeTicketsSettings") {
    type.Field("InitialTickets", &FreeTicketsSettings::InitialTickets);
}

}  // namespace Fernhollow
