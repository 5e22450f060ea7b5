/*
 * Carries a free ticket price or reward between its live form and its saved form, turning the
 * ticket type into text on the way out and parsing it back on the way in.
 */
#include "General/FreeTickets/FreeTicketQuestElement.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

Ref<QuestElement> FreeTicketQuestElementSave::LoadToInstance() const {
    const auto element = New<FreeTicketQuestElement>();
    element->Load(*this);
    return element;
}

Ref<QuestElementSave> FreeTicketQuestElement::Save() const {
    const auto save = New<FreeTicketQuestElementSave>();
    save->amount = amount;
    save->TicketType = Type.ToStoredText();
    return save;
}

void FreeTicketQuestElement::Load(const QuestElementSave& save) {
    const auto* own = save.As<FreeTicketQuestElementSave>();
    // A save of another class leaves the element as it was.
    if (!own) return;
    // Parsed before the amount is set, so a throw leaves the old amount in place.
    Type = MultiEnum::Parse(own->TicketType);
    amount = own->amount;
}

DESCRIBE(FreeTicketQuestElementSave, "Fernhollow.General.FreeTickets.Quests.FreeTicketQuestElementSave") {
    type.Field("TicketType", &FreeTicketQuestElementSave::TicketType);
}

DESCRIBE(FreeTicketQuestElement) {
    type.Field("Type", &FreeTicketQuestElement::Type);
}

}  // namespace Fernhollow
