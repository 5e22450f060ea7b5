#pragma once

#include <vector>

#include "Architecture/Patterns/MultiEnum.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

struct FreeTicketSettings {
    MultiEnum Type;
    int Amount = 0;
};

/// The tickets that a new player starts with.
class FreeTicketsSettings final : public ModuleSettings {
public:
    std::vector<FreeTicketSettings> InitialTickets;
};

}  // namespace Fernhollow
