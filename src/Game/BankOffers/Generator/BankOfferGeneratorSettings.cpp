/*
 * Connects the names used in the settings data to the members of the generator's settings and of a
 * weighted payment choice. The strings are separate from the C++ names, so a member can be renamed
 * freely, but a changed string no longer matches data written with the old one.
 */
#include "Game/BankOffers/Generator/BankOfferGeneratorSettings.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(BuyingTypeWeighted) {
    type.Field("_buyingType", &BuyingTypeWeighted::BuyingType).Field("_weight", &BuyingTypeWeighted::weight);
}

DESCRIBE(BankOfferGeneratorSettings, "Fernhollow.Game.BankOffers.BankOfferGeneratorSettings") {
    using Settings = BankOfferGeneratorSettings;
    // The scalar members have defaults in the class, while the four maps start empty and get their
    // entries from the data.
    type.Field("NeedModifier", &Settings::NeedModifier)
        .Field("RareModifier", &Settings::RareModifier)
        .Field("HardByAdsRewards", &Settings::HardByAdsRewards)
        .Field("MaxOffersCount", &Settings::MaxOffersCount)
        .Field("MaxDemandObjectLevelModifier", &Settings::MaxDemandObjectLevelModifier)
        .Field("ResetAllOffersTime", &Settings::ResetAllOffersTime)
        .Field("ResetAllOffersPrice", &Settings::ResetAllOffersPrice)
        .Field("GeneratorPriceModifier", &Settings::GeneratorPriceModifier)
        .Field("NeededLevelForNextGeneratorFragmentLevel", &Settings::NeededLevelForNextGeneratorFragmentLevel)
        .Field("WeightModifierForGeneratorDuplicate", &Settings::WeightModifierForGeneratorDuplicate)
        .Field("_freeCellByCategories", &Settings::FreeCellByCategories)
        .Field("_buyingCountByCategories", &Settings::BuyingCountByCategories)
        .Field("_buyingTypeByCategories", &Settings::BuyingTypeByCategories)
        .Field("_hardPriceByFigureLevel", &Settings::HardPriceByFigureLevel);
}

}  // namespace Fernhollow
