#pragma once

#include "Subsystem/Analytics/FeatureAnalyticManager.h"

namespace Fernhollow {

class BankItem;
class BankManager;
class DailyDealsOffer;
class PurchaseManager;
class Quest;
class ResourceQuestElement;

/// Reports what players buy in the bank, for money or for game currency.
class BankAnalyticManager final : public FeatureAnalyticManager {
public:
    BankAnalyticManager(BankManager& bankManager, PurchaseManager& purchaseManager);

    /// For a daily deal that has just been bought. The deals do not call it.
    void OnPurchaseOffer(const DailyDealsOffer& offer);

private:
    void HandleBuyItem(BankItem& item, Quest& exchange);
    void SendShopMainBuy(const std::string& itemID, int todayCount, const ResourceQuestElement* price);

    PurchaseManager& _purchaseManager;
};

}  // namespace Fernhollow
