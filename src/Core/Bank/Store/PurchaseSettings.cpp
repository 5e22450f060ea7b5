/*
 * Registers the product list and each product's id, type and points for reflection, with no logic
 * of its own.
 */
#include "Core/Bank/Store/PurchaseSettings.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(ProductSettings) {
    type.Field("ProductID", &ProductSettings::ProductID)
        .Field("Type", &ProductSettings::Type)
        .Field("PurchasePoints", &ProductSettings::PurchasePoints);
}

DESCRIBE(PurchaseSettings) {
    type.Field("Products", &PurchaseSettings::Products);
}

}  // namespace Fernhollow
