#pragma once

#include <string>

#include "Architecture/Patterns/MultiEnum.h"
#include "General/Quests/QuestElement.h"

namespace Fernhollow {

class FreeTicketQuestElementSave final : public QuestElementSave {
public:
    /// The type in its stored text form.
    std::string TicketType;

    /// Throws when the text is not of that form.
    Ref<QuestElement> LoadToInstance() const override;
};

/// A number of free tickets of one type.
class FreeTicketQuestElement final : public QuestElement {
public:
    FreeTicketQuestElement() = default;
    FreeTicketQuestElement(MultiEnum type, int amount) : Type(std::move(type)) { this->amount = amount; }

    MultiEnum Type;

    Ref<QuestElementSave> Save() const override;
    void Load(const QuestElementSave& save) override;
};

}  // namespace Fernhollow
