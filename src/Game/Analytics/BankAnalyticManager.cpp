/*
 * Turns each purchase that `BankManager` announces into one of two analytics events: an item with
 * a placement goes out as `ShopMainBuy` with the resource it cost, and one without goes out as
 * `InappPurchase` with the store's price for its product.
 */
#include "Game/Analytics/BankAnalyticManager.h"

#include "Core/Bank/BankManager.h"
#include "Core/Bank/Catalogue/BankItem.h"
#include "Core/Bank/Store/PurchaseManager.h"
#include "Engine/Reflection/Describe.h"
#include "General/GameResources/ResourceQuestElement.h"

namespace Fernhollow {

BankAnalyticManager::BankAnalyticManager(BankManager& bankManager, PurchaseManager& purchaseManager)
    : _purchaseManager(purchaseManager) {
    Listen(bankManager.OnBuyItem, &BankAnalyticManager::HandleBuyItem);
}

void BankAnalyticManager::HandleBuyItem(BankItem& item, Quest& exchange) {
    if (item.HavePlacement()) {
        // For a limited item the count is the maximum less `step`: a step of 2 out of 5 sends 3.
        return SendShopMainBuy(item.itemId, item.IsLimited() ? item.maxBuyCount - item.step : item.step, exchange);
    }
    const std::string& productID = item.ItemPrice.ProductId;
    Send("InappPurchase", {{"Context", "Shop"},
                           {"RealItemID", item.itemId},
                           {"InnAppID", productID},
                           {"Cost", _purchaseManager.GetPrice(productID)}});
}

void BankAnalyticManager::SendShopMainBuy(const std::string& itemID, int todayCount, const Quest& exchange) {
    const ResourceQuestElement* price = nullptr;
    for (QuestElement* requirement : exchange.requirements) {
        // The first resource among the requirements is the price; with none, currency and cost go
        // out empty.
        if (!price) price = Cast<ResourceQuestElement>(requirement);
    }
    Send("ShopMainBuy", {{"ShopItemID", itemID},
                         {"TodayCount", todayCount},
                         {"Currency", price ? AnalyticValue(price->type) : ""},
                         {"Cost", price ? AnalyticValue(price->amount) : ""}});
}

DESCRIBE(BankAnalyticManager) {}

}  // namespace Fernhollow
