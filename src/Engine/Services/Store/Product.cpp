/*
 * Gives the product type and two of the product structs their descriptions, pairing a text name
 * with each enum value or member so that they can be reached by name. The names are separate
 * strings: renaming a member in C++ leaves the described name, and whatever is keyed by it, as it
 * was.
 */
#include "Engine/Services/Store/Product.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {

DESCRIBE(ProductType) {
    type.Value("Consumable", ProductType::Consumable)
        .Value("NonConsumable", ProductType::NonConsumable)
        .Value("Subscription", ProductType::Subscription);
}

DESCRIBE(ProductDefinition) {
    type.Field("id", &ProductDefinition::id)
        .Field("type", &ProductDefinition::type)
        .Field("storeSpecificId", &ProductDefinition::storeSpecificId);
}

DESCRIBE(ProductMetadata) {
    type.Field("localizedPriceString", &ProductMetadata::localizedPriceString)
        .Field("localizedTitle", &ProductMetadata::localizedTitle)
        .Field("localizedDescription", &ProductMetadata::localizedDescription)
        .Field("isoCurrencyCode", &ProductMetadata::isoCurrencyCode)
        .Field("localizedPrice", &ProductMetadata::localizedPrice);
}

}  // namespace Fernhollow::Engine
