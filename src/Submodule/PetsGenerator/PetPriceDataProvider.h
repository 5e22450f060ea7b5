#pragma once

#include <string>
#include <utility>

#include "Submodule/PetsGenerator/PetsPriceSettings.h"

namespace Fernhollow {

class AssetsManager;

/// The pets' prices, always in the order of their table.
class IPetPriceDataProvider : public virtual Object {
public:
    /// Each with the level at which it goes on sale.
    using PricesWithLevels = std::vector<std::pair<int, const PetPriceData*>>;

    /// The pet's first entry, or null.
    virtual const PetPriceData* Get(const std::string& petID) const = 0;
    virtual std::vector<const PetPriceData*> GetAvailableByLevel(int level) const = 0;
    virtual PricesWithLevels GetNotAvailableByLevel(int level) const = 0;
};

class PetPriceDataProvider final : public IPetPriceDataProvider {
public:
    explicit PetPriceDataProvider(AssetsManager& assetsManager);

    const PetPriceData* Get(const std::string& petID) const override;
    std::vector<const PetPriceData*> GetAvailableByLevel(int level) const override;
    PricesWithLevels GetNotAvailableByLevel(int level) const override;

private:
    PricesWithLevels _prices;
};

}  // namespace Fernhollow
