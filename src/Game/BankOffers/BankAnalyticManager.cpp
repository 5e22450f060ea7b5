/*
 * Turns bank purchases into two kinds of report. An item with a placement is sent as `ShopMainBuy`
 * with the price found in its exchange, and any other as `InappPurchase` with the price that the
 * purchase manager gives for its product.
 */
#include "Game/BankOffers/BankAnalyticManager.h"

#include "Core/Bank/BankManager.h"
#include "Core/Bank/Catalogue/BankItem.h"
#include "Core/Bank/Store/PurchaseManager.h"
#include "Engine/Reflection/Describe.h"
#include "Game/BankOffers/DailyDeals/DailyDealsOffer.h"
#include "General/Entities/EntityModel.h"
#include "General/GameResources/ResourceQuestElement.h"

namespace Fernhollow {

namespace {

// Takes the first resource among the requirements and ignores later ones; null when there is none.
const ResourceQuestElement* PriceOf(const Quest& exchange) {
    for (QuestElement* requirement : exchange.requirements) {
        if (const auto* price = Cast<ResourceQuestElement>(requirement)) return price;
    }
    return nullptr;
}

}  // namespace

BankAnalyticManager::BankAnalyticManager(BankManager& bankManager, PurchaseManager& purchaseManager)
    : _purchaseManager(purchaseManager) {
    Listen(bankManager.OnBuyItem, &BankAnalyticManager::HandleBuyItem);
}

void BankAnalyticManager::HandleBuyItem(BankItem& item, Quest& exchange) {
    if (item.HavePlacement()) {
        // A limited item's step is taken from its maximum: a maximum of 5 and a step of 3 report
        // 2. Otherwise the step itself is the count.
        const int bought = item.IsLimited() ? item.maxBuyCount - item.step : item.step;
        return SendShopMainBuy(item.itemId, bought, PriceOf(exchange));
    }
    const std::string& productID = item.ItemPrice.ProductId;
    Send("InappPurchase", {{"Context", "Shop"},
                           {"RealItemID", item.itemId},
                           {"InnAppID", productID},
                           {"Cost", _purchaseManager.GetPrice(productID)}});
}

void BankAnalyticManager::OnPurchaseOffer(const DailyDealsOffer& offer) {
    // Expects `Left` to be lowered already, so a maximum of 3 with 2 left reports 1.
    SendShopMainBuy(offer.Item->ID, offer.MaxCount - offer.Left, offer.Price);
}

void BankAnalyticManager::SendShopMainBuy(const std::string& itemID, int todayCount,
                                          const ResourceQuestElement* price) {
    // Without a price, currency and cost go out as empty strings, so the event keeps its four
    // keys.
    Send("ShopMainBuy", {{"ShopItemID", itemID},
                         {"TodayCount", todayCount},
                         {"Currency", price ? AnalyticValue(price->type) : ""},
                         {"Cost", price ? AnalyticValue(price->amount) : ""}});
}

DESCRIBE(BankAnalyticManager) {}

}  // namespace Fernhollow
