#pragma once

#include "Architecture/Patterns/MultiEnum.h"
#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

namespace Fernhollow {

class FreeTicketsManager;

/// True once the player has spent a free ticket of one type.
class FreeTicketSpendedCondition final : public ConditionBehaviour {
public:
    explicit FreeTicketSpendedCondition(FreeTicketsManager& tickets) : _tickets(tickets) {}

    bool Check() const override;

private:
    FreeTicketsManager& _tickets;
};

class FreeTicketSpendedConditionSettings final : public ConditionSettingsFor<FreeTicketSpendedCondition> {
public:
    MultiEnum FreeTicketType;
};

}  // namespace Fernhollow
