/*
 * Turns one entry of a daily deal slot into the items that it could sell. A demand draws a chain
 * by weight and picks the item by worth, a generator takes the same level from the generator
 * chains, and coins, crystals and energy take a level from their resource's chain.
 * LevelOrUsefulness is therefore a worth for demands and a level counted from 1 for the rest.
 */
#include "Game/BankOffers/DailyDeals/DealItems.h"

#include <cmath>

#include "Architecture/Logger/Log.h"
#include "Architecture/RandomUtilities/WeightedUtils.h"
#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Chains/MergeChainSettings.h"
#include "Game/BankOffers/DailyDeals/DailyDealsSettings.h"
#include "Game/BankOffers/ResourceChains.h"

namespace Fernhollow {

namespace {

using Items = std::vector<EntityModel*>;

// A chain listed in offered keeps about a third of its weight, rounded up so that a small positive
// weight can't vanish: 10 becomes 4 and 1 stays 1. Being listed is enough, even with a count of 0.
const MergeChainModel* DrawChain(const ChainWeights& balance, const ChainCounts& offered) {
    std::vector<Weighted<const MergeChainModel*>> chains;
    for (const auto& [chain, weight] : balance)
        chains.emplace_back(offered.Contains(chain) ? std::ceil(weight / 3) : weight, chain);
    const auto* drawn = WeightedUtils::SelectRandomWeighted(chains);
    return drawn ? drawn->Value : nullptr;
}

/// The index of the dearest item that is worth no more than this.
int IndexOfWorth(int worth, float coefficient) {
    // The lower limit of 1 gives index 0 to a worth below the coefficient. Worth doubles with the
    // index: 20 at coefficient 2 is a ratio of 10, whose base 2 logarithm of about 3.3 is cut to
    // index 3, worth 16.
    const float ratio = std::max(static_cast<float>(worth) / coefficient, 1.f);
    const auto index = static_cast<float>(std::log(static_cast<double>(ratio)) / std::log(2.0));
    // A coefficient of 0 makes the ratio infinite or NaN, and casting that to int is undefined, so
    // it becomes an index that no list has.
    return std::isfinite(index) ? static_cast<int>(index) : std::numeric_limits<int>::min();
}

Items DemandItem(const DailyDealsSlotSettings& slot, const DailyDealsOfferSettings& entry,
                 const MergeChainModel* chain) {
    const auto* weights = chain ? chain->GetSettings<QuestMergeChainModelSettings>() : nullptr;
    if (!weights) {
        Log::Error(chain ? "Cant find QuestMergeChainModelSettings for " + chain->AssetName
                         : "Cant find chain for " + slot.ID);
        return {};
    }
    const int index = IndexOfWorth(entry.LevelOrUsefulness, weights->DifficultCoefficient);
    if (HasIndex(chain->items, index)) return {chain->items[index].Get()};
    Log::Error("Invalid item level {0} for {1} {2}", index + 1, entry.Key, chain->AssetName);
    return {};
}

Items GeneratorItems(const DailyDealsSlotSettings& slot, int level) {
    Items items;
    for (const MergeChainModel* chain : MergeChainModel::Objects()) {
        if (chain->ChainType() != MergeChainType::GENERATOR) continue;
        if (HasIndex(chain->items, level - 1)) {
            items.push_back(chain->items[level - 1]);
        } else {
            Log::Error("Invalid item level {0} for {1} {2}", level, slot.ID, chain->AssetName);
        }
    }
    return items;
}

Items ResourceItem(GameResourceType type, int level) {
    const MergeChainModel* chain = FindResourceChain(type);
    if (chain && HasIndex(chain->items, level - 1)) return {chain->items[level - 1].Get()};
    if (chain) {
        Log::Error("Invalid item level {0} for {1}", level, chain->AssetName);
    } else {
        Log::Error("Cant find chain for {0}", type);
    }
    return {};
}

}  // namespace

Items DealItems(const DailyDealsSlotSettings& slot, const DailyDealsOfferSettings& entry, const ChainWeights& balance,
                const ChainCounts& offered) {
    const int level = entry.LevelOrUsefulness;
    if (entry.ItemType == DailyDealsItemType::Demand) return DemandItem(slot, entry, DrawChain(balance, offered));
    if (entry.ItemType == DailyDealsItemType::Generator) return GeneratorItems(slot, level);
    if (entry.ItemType == DailyDealsItemType::Coin) return ResourceItem(GameResourceType::Coins, level);
    if (entry.ItemType == DailyDealsItemType::Crystal) return ResourceItem(GameResourceType::Crystals, level);
    if (entry.ItemType == DailyDealsItemType::Energy) return ResourceItem(GameResourceType::Energy, level);
    Log::Error("Wrong item type {0}", entry.ItemType);
    return {};
}

}  // namespace Fernhollow
