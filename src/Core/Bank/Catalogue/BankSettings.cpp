/*
 * Builds the name index of the groups and initialises each of them in the same pass.
 */
#include "Core/Bank/Catalogue/BankSettings.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void BankSettings::Init() {
    // Cleared first, so a repeated call rebuilds the index, while the groups ignore their second
    // `Init`.
    BankGroupsByName.clear();
    for (const auto& group : BankGroups) {
        BankGroupsByName.Add(group->AssetName, group);
        group->Init();
    }
}

DESCRIBE(BankSettings, "Fernhollow.Core.Bank.BankSettings") {
    type.Field("supplyCurrancyCategory", &BankSettings::supplyCurrancyCategory)
        .Field("PurchaseSettings", &BankSettings::PurchaseSettings)
        .Field("BankGroups", &BankSettings::BankGroups);
}

}  // namespace Fernhollow
