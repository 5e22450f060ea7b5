/*
 * Turns a listing entry into the metadata that a product carries, and describes both types by
 * field name. The currency comes from the listing as a whole, so its entries share one.
 */
#include "Engine/Services/Store/StoreListing.h"

#include <fmt/format.h>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {

ProductMetadata StoreListing::MetadataOf(const Entry& entry) const {
    // With the sign "$", a price of 4.5 reads "$4.50"; `localizedPrice` keeps the number
    // unrounded.
    return {.localizedPriceString = fmt::format("{}{:.2f}", currencySign, entry.price),
            .localizedTitle = entry.title,
            .localizedDescription = entry.description,
            .isoCurrencyCode = currencyCode,
            .localizedPrice = entry.price};
}

DESCRIBE(StoreListing::Entry) {
    type.Field("title", &StoreListing::Entry::title)
        .Field("price", &StoreListing::Entry::price)
        .Field("description", &StoreListing::Entry::description);
}

DESCRIBE(StoreListing) {
    type.Field("currencyCode", &StoreListing::currencyCode)
        .Field("currencySign", &StoreListing::currencySign)
        .Field("products", &StoreListing::products);
}

}  // namespace Fernhollow::Engine
