/*
 * Works out which exchange the next purchase uses, keeps an item's step in range, and registers
 * the item and its price for reflection. `GetExchange` reads the step that `SetStep` bounds.
 */
#include "Core/Bank/Catalogue/BankItem.h"

#include <algorithm>

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"

namespace Fernhollow {

Quest& BankItem::GetExchange() const {
    // A limited item counts down and an unlimited one counts up, so both are turned into purchases
    // made so far. With `maxBuyCount` 3 and step 2 that is 1, the second exchange. `Exchanges`
    // needs at least one entry, as `at` throws on the index -1.
    const int purchases = IsLimited() ? maxBuyCount - step : step;
    return *ItemPrice.Exchanges.at(std::min(purchases, CountOf(ItemPrice.Exchanges) - 1));
}

void BankItem::SetStep(int value) {
    step = IsLimited() ? std::clamp(value, 0, maxBuyCount) : std::max(value, 0);
}

DESCRIBE(BankItemPrice) {
    type.Field("ProductId", &BankItemPrice::ProductId)
        .Field("OneTimeBuy", &BankItemPrice::OneTimeBuy)
        .Field("Bonus", &BankItemPrice::Bonus)
        .Field("Exchanges", &BankItemPrice::Exchanges);
}

DESCRIBE(BankItem) {
    type.Field("itemId", &BankItem::itemId)
        .Field("nameTerm", &BankItem::nameTerm)
        .Field("descriptionTerm", &BankItem::descriptionTerm)
        .Field("itemSprite", &BankItem::itemSprite)
        .Field("ItemPrice", &BankItem::ItemPrice)
        .Field("maxBuyCount", &BankItem::maxBuyCount)
        .Field("ItemBadge", &BankItem::ItemBadge)
        .Property("step", &BankItem::step)
        .Property("HavePlacement", &BankItem::HavePlacement)
        .Property("IsOutOfStock", &BankItem::IsOutOfStock)
        .Property("GetCurrentExchange", &BankItem::GetCurrentExchange);
}

}  // namespace Fernhollow
