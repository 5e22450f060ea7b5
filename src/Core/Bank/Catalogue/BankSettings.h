#pragma once

#include "Core/Bank/Catalogue/BankModel.h"
#include "Core/Bank/Store/PurchaseSettings.h"
#include "Engine/Object/OrderedMap.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

/// Everything that the bank sells.
class BankSettings final : public ModuleSettings {
public:
    /// Indexes the groups and starts their timers.
    void Init();

    /// The page that a player who is short of currency is sent to.
    Ref<BankModel> supplyCurrancyCategory;
    Ref<Fernhollow::PurchaseSettings> PurchaseSettings;
    std::vector<Ref<BankGroup>> BankGroups;
    /// By asset name; empty until `Init`.
    OrderedMap<std::string, BankGroup*> BankGroupsByName;
};

}  // namespace Fernhollow
