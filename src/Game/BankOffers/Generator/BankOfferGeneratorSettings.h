#pragma once

#include "Engine/Object/OrderedMap.h"
#include "Game/BankOffers/Generator/BankOffer.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

struct BuyingTypeWeighted {
    float Weight() const { return weight; }

    Fernhollow::BuyingType BuyingType = Fernhollow::BuyingType::None;
    float weight = 0;
};

/// What generated offers hold and cost. Every category and item level that can occur needs its entries.
class BankOfferGeneratorSettings final : public ModuleSettings {
public:
    // For whoever shows the offers; the generator does not read these.
    float NeedModifier = 1;
    float RareModifier = 1;
    float HardByAdsRewards = 5;
    int MaxOffersCount = 5;
    int ResetAllOffersTime = 15;
    int ResetAllOffersPrice = 15;
    OrderedMap<BankOfferCategoryType, int> FreeCellByCategories;

    int MaxDemandObjectLevelModifier = 1;
    float GeneratorPriceModifier = 2;
    /// From this level on, a generator's second piece is offered instead of its first.
    int NeededLevelForNextGeneratorFragmentLevel = 10;
    /// The weight of a kind of generator that the player has several pieces of.
    float WeightModifierForGeneratorDuplicate = 2;
    OrderedMap<BankOfferCategoryType, int> BuyingCountByCategories;
    OrderedMap<BankOfferCategoryType, std::vector<BuyingTypeWeighted>> BuyingTypeByCategories;
    OrderedMap<int, int> HardPriceByFigureLevel;
};

}  // namespace Fernhollow
