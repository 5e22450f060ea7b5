#pragma once

#include <string>
#include <vector>

#include "Engine/Object/Asset.h"
#include "Engine/Services/Store/Product.h"

namespace Fernhollow {

struct ProductSettings {
    std::string ProductID;
    ProductType Type = ProductType::Consumable;
    /// What one purchase adds to the player's total.
    int PurchasePoints = 0;
};

/// The products that the game asks the store for.
class PurchaseSettings final : public Asset {
public:
    std::vector<ProductSettings> Products;
};

}  // namespace Fernhollow
