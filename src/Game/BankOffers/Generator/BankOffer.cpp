/*
 * Builds bank offers, reports their changes and lists the fields under which offers and the
 * manager's data are described. The three setters in the header all go through Change, so it is
 * the one place that raises OnUpdateOffer.
 */
#include "Game/BankOffers/Generator/BankOffer.h"

#include <utility>

#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityModel.h"

namespace Fernhollow {

BankOffer::BankOffer(EntityModel* itemModel, BankOfferCategoryType category, Fernhollow::BuyingType buyingType,
                     int count, int price)
    : EntityName(itemModel ? itemModel->AssetName : ""),
      CategoryType(category),
      BuyingType(buyingType),
      ItemModel(itemModel),
      _count(count),
      _maxCount(count),
      _priceValue(price) {}

void BankOffer::Change(int& field, int value) {
    // The new value is stored before the event, so listeners that read the offer see it. Setting a
    // count of 3 to 3 again raises nothing.
    if (std::exchange(field, value) != value) OnUpdateOffer(*this);
}

DESCRIBE(BankOfferCategoryType) {
    using enum BankOfferCategoryType;
    type.Value("None", None).Value("DemandObject", DemandObject).Value("Booster", Booster);
    type.Value("SoftCurrency", SoftCurrency).Value("HardCurrency", HardCurrency);
    type.Value("Container", Container).Value("GeneratorObject", GeneratorObject);
}

DESCRIBE(BuyingType) {
    using enum BuyingType;
    type.Value("None", None).Value("Free", Free).Value("Soft", Soft).Value("Hard", Hard);
    type.Value("Real", Real).Value("AdRewards", AdRewards);
}

// ItemModel and the events are not described, so the item is represented here by its name.
DESCRIBE(BankOffer) {
    type.Field("entityName", &BankOffer::EntityName)
        .Field("CategoryType", &BankOffer::CategoryType)
        .Field("BuyingType", &BankOffer::BuyingType)
        .Field("Count", &BankOffer::_count)
        .Field("MaxCount", &BankOffer::_maxCount)
        .Field("PriceValue", &BankOffer::_priceValue);
}

DESCRIBE(BankOfferManagerData, "Fernhollow.Bramblepaw.BankOffers.BankOfferManagerData") {
    type.Field("Offers", &BankOfferManagerData::Offers).Field("TimerSave", &BankOfferManagerData::TimerSave);
}

}  // namespace Fernhollow
