#pragma once

#include "Architecture/IDUtils/IDBinding.h"
#include "Engine/System/Maths/Color.h"
#include "General/Quests/QuestElement.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

class BankModel;

/// How large the bag is, and what more room costs.
class InventorySettings final : public ModuleSettings {
public:
    /// The bank's page for a player who cannot pay.
    Ref<BankModel> bankSupplyCategory;
    /// The board item that stored things fly out of.
    IDBinding bagItemID;
    std::string inventoryFullTerm;
    Color textColor;
    /// The slots that are open from the start.
    int cellsDefCount = 0;
    int cellsMaxCount = 0;
    /// By the number of slots bought so far. The last serves for all later ones, so there must be one.
    QuestElements prices;
};

}  // namespace Fernhollow
