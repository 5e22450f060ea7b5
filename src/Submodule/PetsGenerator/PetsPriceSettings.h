#pragma once

#include <vector>

#include "Architecture/IDUtils/IDBinding.h"
#include "Engine/Object/OrderedMap.h"
#include "General/Quests/QuestElement.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

struct PetPriceData {
    IDBinding PetID;
    /// A pet is only offered for a resource.
    Ref<QuestElement> PetPrice;
    /// Shown with the offer; nothing gives them.
    QuestElements Rewards;
};

/// Which pets go on sale at which player level.
class PetsPriceSettings final : public ModuleSettings {
public:
    OrderedMap<int, std::vector<PetPriceData>> PetByPlayerLevel;
};

}  // namespace Fernhollow
