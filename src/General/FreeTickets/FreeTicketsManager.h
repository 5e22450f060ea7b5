#pragma once

#include <string>

#include "Architecture/Loader/ILoader.h"
#include "Architecture/Patterns/MultiEnum.h"
#include "Engine/Object/Event.h"
#include "Engine/Object/OrderedMap.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class AssetsManager;
class FreeTicketsSettings;
class SaveManager;

/// Both tables are keyed by the value of the ticket type alone, without its family.
class FreeTicketsSaveData final : public SaveObject {
public:
    OrderedMap<std::string, int> Tickets;
    OrderedMap<std::string, int> SpendedTickets;
};

/// Counts the tickets, held and spent, that each make one paid action free. An empty type is refused everywhere.
class FreeTicketsManager final : public ISaveEntity, public ILoader {
public:
    FreeTicketsManager(AssetsManager& assetsManager, SaveManager& saveManager);

    /// The type, the amount and the reason. The amount has the same sign for a take as for a grant.
    Event<const MultiEnum&, int, const std::string&> OnFreeTicketsChanged;

    bool HasTicket(const MultiEnum& type, int amount = 1) const;
    int GetSpendedTicket(const MultiEnum& type) const;

    bool AddTicket(const MultiEnum& type, int amount, const std::string& reason);
    /// False, with nothing changed, when too few are held.
    bool TakeTicket(const MultiEnum& type, int amount, const std::string& reason);

    /// The first run grants the initial tickets.
    void Load() override;
    void Save() override;

private:
    SaveManager& _saveManager;
    FreeTicketsSettings& _settings;
    Ref<FreeTicketsSaveData> _saveData;
};

}  // namespace Fernhollow
