/*
 * Translates quest prices and rewards made of free tickets into calls on the tickets manager.
 * Taking or giving an element of another class is refused with false. A list is paid only after
 * the whole of it has been found affordable, with the amounts of one type added up.
 */
#include "General/FreeTickets/FreeTicketsQuestResourcesHandler.h"

#include <algorithm>

#include "Engine/Reflection/Describe.h"
#include "Engine/System/Maths/Math.h"
#include "General/FreeTickets/FreeTicketQuestElement.h"
#include "General/FreeTickets/FreeTicketsManager.h"

namespace Fernhollow {
namespace {

/// Types of the same value share a counter, whatever their family.
int TotalOf(const MultiEnum& type, const QuestElements& elements) {
    // Saturates, so a huge price stays huge rather than wrapping round to a negative total that
    // would look affordable.
    int total = 0;
    for (QuestElement* element : elements) {
        const auto* tickets = Cast<FreeTicketQuestElement>(element);
        if (tickets && tickets->Type.ToString() == type.ToString()) total = SaturatingAdd(total, tickets->amount);
    }
    return total;
}

}  // namespace

const Type& FreeTicketsQuestResourcesHandler::ElementType() const {
    return TypeOf<FreeTicketQuestElement>();
}

bool FreeTicketsQuestResourcesHandler::CanTakeResource(QuestElement& element) {
    const auto* tickets = element.As<FreeTicketQuestElement>();
    return tickets && _ticketsManager.HasTicket(tickets->Type, tickets->amount);
}

bool FreeTicketsQuestResourcesHandler::CanTakeResources(const QuestElements& elements) {
    return std::ranges::all_of(elements, [&](QuestElement* element) {
        const auto* tickets = Cast<FreeTicketQuestElement>(element);
        // Each element is checked against the total for its type, not its own amount: with 5 held,
        // two elements of 3 each pass alone but need 6 together and fail. An empty list passes.
        return tickets && _ticketsManager.HasTicket(tickets->Type, TotalOf(tickets->Type, elements));
    });
}

bool FreeTicketsQuestResourcesHandler::TakeResource(QuestElement& element, const std::string& reason) {
    const auto* tickets = element.As<FreeTicketQuestElement>();
    return tickets && _ticketsManager.TakeTicket(tickets->Type, tickets->amount, reason);
}

bool FreeTicketsQuestResourcesHandler::GiveResource(QuestElement& element, const std::string& reason) {
    const auto* tickets = element.As<FreeTicketQuestElement>();
    return tickets && _ticketsManager.AddTicket(tickets->Type, tickets->amount, reason);
}

bool FreeTicketsQuestResourcesHandler::TakeResources(const QuestElements& elements, const std::string& reason) {
    // Checked as a whole first, so that a shortage is found before the first ticket is taken.
    return CanTakeResources(elements) &&
           std::ranges::all_of(elements, [&](const auto& element) { return TakeResource(*element, reason); });
}

bool FreeTicketsQuestResourcesHandler::GiveResources(const QuestElements& elements, const std::string& reason) {
    // Grants run in list order and stop at the first that is refused, such as one with an empty
    // type.
    return std::ranges::all_of(elements, [&](const auto& element) { return GiveResource(*element, reason); });
}

DESCRIBE(FreeTicketsQuestResourcesHandler) {}

}  // namespace Fernhollow
