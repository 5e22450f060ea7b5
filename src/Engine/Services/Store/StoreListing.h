#pragma once

#include "Engine/Object/Asset.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Services/Store/Product.h"

namespace Fernhollow::Engine {

/// What the local store sells, and for how much: content/settings/StoreListing.yaml.
class StoreListing final : public Asset {
public:
    struct Entry {
        std::string title;
        double price = 0;
        std::string description;
    };

    ProductMetadata MetadataOf(const Entry& entry) const;

    std::string currencyCode = "USD";
    std::string currencySign = "$";
    /// By product ID.
    OrderedMap<std::string, Entry> products;
};

}  // namespace Fernhollow::Engine
