/*
 * Registers a bank page for reflection, with the run-time list `groups` as a property.
 */
#include "Core/Bank/Catalogue/BankModel.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(BankModel) {
    type.Field("category", &BankModel::category)
        .Field("openGroup", &BankModel::openGroup)
        .Property("groups", &BankModel::groups);
}

}  // namespace Fernhollow
