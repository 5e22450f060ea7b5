#pragma once

#include <string>

#include "Engine/Object/Object.h"

namespace Fernhollow::Engine {

enum class ProductType { Consumable, NonConsumable, Subscription };

/// What the game says of a product.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    /// The store makes it the ID when it is left empty.
    std::string storeSpecificId;
};

/// What the store says of a product.
struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
};

/// Something that the store sells.
struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    /// These two belong to the latest purchase of it that was delivered.
    std::string transactionId;
    std::string receipt;
};

}  // namespace Fernhollow::Engine
