/*
 * Describes the stored form of the bank: groups by name, each with an optional timer and its
 * items' counts.
 */
#include "Core/Bank/BankSave.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(BankItemSave) {
    type.Field("count", &BankItemSave::count);
}

DESCRIBE(BankGroupSave) {
    type.Field("timer", &BankGroupSave::timer).Field("items", &BankGroupSave::items);
}

DESCRIBE(BankSave, "Fernhollow.Core.Bank.BankSave") {
    type.Field("groups", &BankSave::groups);
}

}  // namespace Fernhollow
