/*
 * Flattens the price table into one list of level and price pairs, which the lookups then scan in
 * order.
 */
#include "Submodule/PetsGenerator/PetPriceDataProvider.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

PetPriceDataProvider::PetPriceDataProvider(AssetsManager& assetsManager) {
    for (const auto& [level, prices] : assetsManager.RequireModuleSettings<PetsPriceSettings>().PetByPlayerLevel) {
        // Stores pointers into the settings, so these must stay in place for as long as the
        // provider is used.
        for (const PetPriceData& price : prices) _prices.emplace_back(level, &price);
    }
}

const PetPriceData* PetPriceDataProvider::Get(const std::string& petID) const {
    for (const auto& [from, price] : _prices) {
        if (price->PetID.ID == petID) return price;
    }
    return nullptr;
}

std::vector<const PetPriceData*> PetPriceDataProvider::GetAvailableByLevel(int level) const {
    std::vector<const PetPriceData*> available;
    for (const auto& [from, price] : _prices) {
        // The level itself counts: with entries from 1, 3 and 5, level 3 gives the first two, and
        // `GetNotAvailableByLevel` the last.
        if (from <= level) available.push_back(price);
    }
    return available;
}

IPetPriceDataProvider::PricesWithLevels PetPriceDataProvider::GetNotAvailableByLevel(int level) const {
    PricesWithLevels later = _prices;
    std::erase_if(later, [level](const auto& entry) { return entry.first <= level; });
    return later;
}

DESCRIBE(PetPriceDataProvider) {}

}  // namespace Fernhollow
